<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_XA">
    <context>
        <name>CommandLine</name>
        <message>
            <location filename="../src/app/command_line.cpp" line="+21" />
            <source>Solitaire played with poker hands.</source>
            <translation>[Šöļîţåîřé~~~~ pļåýéď~~ ŵîţĥ~~ pöķéř~~ ĥåñďš~~.]</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Deal N (1 to 999999999) as the chosen player's first game.</source>
            <extracomment>--deal's line in the help; N stands for the number the player gives.</extracomment>
            <translation>[Ďéåļ~~ Ñ (1 ţö~ 999999999) åš~ ţĥé~ çĥöšéñ~~ pļåýéř~~'š fîřšţ~~ ĝåmé~~.]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>N</source>
            <translation>[Ñ]</translation>
        </message>
        <message>
            <location line="+9" />
            <source>%1: %2
Try '%1 --help' for more.
</source>
            <extracomment>A refused command line: %1 is the program, %2 what was wrong with it.</extracomment>
            <translation>[%1: %2
Ţřý~ '%1 --ĥéļp~~' föř~ möřé~~.
]</translation>
        </message>
        <message>
            <location line="+20" />
            <source>Unexpected argument '%1'.</source>
            <extracomment>%1 is the argument that was given.</extracomment>
            <translation>[Ûñéxpéçţéď~~~~ åřĝûméñţ~~~ '%1'.]</translation>
        </message>
        <message>
            <location line="+8" />
            <source>'%1' is no deal number: give a whole number from 1 to 999999999.</source>
            <extracomment>%1 is what was given after --deal.</extracomment>
            <translation>['%1' îš~ ñö~ ďéåļ~~ ñûmƀéř~~: ĝîvé~~ å ŵĥöļé~~ ñûmƀéř~~ fřöm~~ 1 ţö~ 999999999.]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::AfterPlay</name>
        <message>
            <location filename="../src/rules/after_play.cpp" line="+10" />
            <source>Jokers are not wild.  They add to the strategy of the game in that they are "fillers" and can be removed to drop down cards above them.  You may also use Jokers to remove any adjacent card.  To take it one step further, Jokers on the bottom row are special in that you can remove any other card (not just adjacent cards) along with a Joker on the bottom.</source>
            <translation>[Ĵöķéřš~~ åřé~ ñöţ~ ŵîļď~~.  Ţĥéý~~ åďď~ ţö~ ţĥé~ šţřåţéĝý~~~ öf~ ţĥé~ ĝåmé~~ îñ~ ţĥåţ~~ ţĥéý~~ åřé~ "fîļļéřš~~~" åñď~ çåñ~ ƀé~ řémövéď~~~ ţö~ ďřöp~~ ďöŵñ~~ çåřďš~~ åƀövé~~ ţĥém~~.  Ýöû~ måý~ åļšö~~ ûšé~ Ĵöķéřš~~ ţö~ řémövé~~ åñý~ åďĵåçéñţ~~~ çåřď~~.  Ţö~ ţåķé~~ îţ~ öñé~ šţép~~ fûřţĥéř~~~, Ĵöķéřš~~ öñ~ ţĥé~ ƀöţţöm~~ řöŵ~ åřé~ špéçîåļ~~~ îñ~ ţĥåţ~~ ýöû~ çåñ~ řémövé~~ åñý~ öţĥéř~~ çåřď~~ (ñöţ~ ĵûšţ~~ åďĵåçéñţ~~~ çåřďš~~) åļöñĝ~~ ŵîţĥ~~ å Ĵöķéř~~ öñ~ ţĥé~ ƀöţţöm~~.]</translation>
        </message>
        <message>
            <location line="+7" />
            <source>About Jokers</source>
            <translation>[Åƀöûţ~~ Ĵöķéřš~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::AnalyseDealWindow</name>
        <message>
            <location filename="../src/app/analyse_deal_window.cpp" line="+52" />
            <source>Analyse Deal</source>
            <translation>[Åñåļýšé~~~ Ďéåļ~~]</translation>
        </message>
        <message>
            <location line="+7" />
            <source>Deal %1</source>
            <translation>[Ďéåļ~~ %1]</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Your score without the timer bonus: %1</source>
            <translation>[Ýöûř~~ šçöřé~~ ŵîţĥöûţ~~~ ţĥé~ ţîméř~~ ƀöñûš~~: %1]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Looking for the best line...</source>
            <translation>[Ļööķîñĝ~~~ föř~ ţĥé~ ƀéšţ~~ ļîñé~~...]</translation>
        </message>
        <message>
            <location line="+12" />
            <source>&amp;Show Me</source>
            <translation>[&amp;Sĥöŵ~ Mé~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>S&amp;top</source>
            <translation>[Š&amp;töp~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>&amp;Close</source>
            <translation>[&amp;Cļöšé~~]</translation>
        </message>
        <message>
            <location line="+29" />
            <source>This deal could be won.</source>
            <translation>[Ţĥîš~~ ďéåļ~~ çöûļď~~ ƀé~ ŵöñ~.]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>This deal cannot be won.</source>
            <translation>[Ţĥîš~~ ďéåļ~~ çåññöţ~~ ƀé~ ŵöñ~.]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>No winning line was found in the time allowed.</source>
            <translation>[Ñö~ ŵîññîñĝ~~~ ļîñé~~ ŵåš~ föûñď~~ îñ~ ţĥé~ ţîmé~~ åļļöŵéď~~~.]</translation>
        </message>
        <message>
            <location line="+27" />
            <source>The best possible score: %1 (yours: %2).</source>
            <translation>[Ţĥé~ ƀéšţ~~ pöššîƀļé~~~ šçöřé~~: %1 (ýöûřš~~: %2).]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>The best score found: %1 (yours: %2).</source>
            <translation>[Ţĥé~ ƀéšţ~~ šçöřé~~ föûñď~~: %1 (ýöûřš~~: %2).]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Showing the best possible line: %1 (yours: %2).</source>
            <translation>[Šĥöŵîñĝ~~~ ţĥé~ ƀéšţ~~ pöššîƀļé~~~ ļîñé~~: %1 (ýöûřš~~: %2).]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Showing the best line found: %1 (yours: %2).</source>
            <translation>[Šĥöŵîñĝ~~~ ţĥé~ ƀéšţ~~ ļîñé~~ föûñď~~: %1 (ýöûřš~~: %2).]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::BoardSurface</name>
        <message>
            <location filename="../src/board/qt/board_surface.cpp" line="+29" />
            <source>Game table</source>
            <translation>[Ĝåmé~~ ţåƀļé~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::BoardTable</name>
        <message>
            <location filename="../src/board/qt/board_accessibility.cpp" line="+192" />
            <source>Board</source>
            <translation>[Ɓöåřď~~]</translation>
        </message>
        <message>
            <location line="+10" />
            <source>No cards marked</source>
            <translation>[Ñö~ çåřďš~~ måřķéď~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>1 card marked: %1</source>
            <translation>[1 çåřď~~ måřķéď~~: %1]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>%1 cards marked: %2</source>
            <translation>[%1 çåřďš~~ måřķéď~~: %2]</translation>
        </message>
        <message>
            <location line="+58" />
            <source>Column %1</source>
            <translation>[Çöļûmñ~~ %1]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Row %1</source>
            <translation>[Řöŵ~ %1]</translation>
        </message>
        <message>
            <location line="+33" />
            <source>Empty</source>
            <translation>[Émpţý~~]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Column %1, row %2, empty</source>
            <translation>[Çöļûmñ~~ %1, řöŵ~ %2, émpţý~~]</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Column %1, row %2, marked</source>
            <translation>[Çöļûmñ~~ %1, řöŵ~ %2, måřķéď~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Column %1, row %2, not marked</source>
            <translation>[Çöļûmñ~~ %1, řöŵ~ %2, ñöţ~ måřķéď~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::CardName</name>
        <message>
            <location filename="../src/board/card_library/card_name.cpp" line="+14" />
            <source>Ace</source>
            <translation>[Åçé~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Two</source>
            <translation>[Ţŵö~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Three</source>
            <translation>[Ţĥřéé~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Four</source>
            <translation>[Föûř~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Five</source>
            <translation>[Fîvé~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Six</source>
            <translation>[Šîx~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Seven</source>
            <translation>[Šévéñ~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Eight</source>
            <translation>[Éîĝĥţ~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Nine</source>
            <translation>[Ñîñé~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Ten</source>
            <translation>[Ţéñ~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Jack</source>
            <translation>[Ĵåçķ~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Queen</source>
            <translation>[Qûééñ~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>King</source>
            <translation>[Ķîñĝ~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Clubs</source>
            <translation>[Çļûƀš~~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Diamonds</source>
            <translation>[Ďîåmöñďš~~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Hearts</source>
            <translation>[Ĥéåřţš~~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Spades</source>
            <translation>[Špåďéš~~]</translation>
        </message>
        <message>
            <location line="+10" />
            <source>%1 of %2</source>
            <extracomment>A card's name as a screen reader reads it: %1 is its rank ("Ace"), %2 its suit ("Spades").</extracomment>
            <translation>[%1 öf~ %2]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Joker</source>
            <translation>[Ĵöķéř~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::ChooseDealDialog</name>
        <message>
            <location filename="../src/app/choose_deal_dialog.cpp" line="+14" />
            <source>Choose Deal</source>
            <translation>[Çĥööšé~~ Ďéåļ~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Number of the deal to play (1 to 999,999,999):</source>
            <translation>[Ñûmƀéř~~ öf~ ţĥé~ ďéåļ~~ ţö~ pļåý~~ (1 ţö~ 999,999,999):]</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Deal number</source>
            <translation>[Ďéåļ~~ ñûmƀéř~~]</translation>
        </message>
        <message>
            <location line="+11" />
            <source>&amp;OK</source>
            <translation>[&amp;OĶ]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Play this deal</source>
            <translation>[Pļåý~~ ţĥîš~~ ďéåļ~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>&amp;Cancel</source>
            <translation>[&amp;Cåñçéļ~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Cancel</source>
            <translation>[Çåñçéļ~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::DataFileError</name>
        <message>
            <location filename="../src/common/file_result.cpp" line="+20" />
            <source>Not a regular file</source>
            <extracomment>Why a data file failed; follows "Reason: ".</extracomment>
            <translation>[Ñöţ~ å řéĝûļåř~~~ fîļé~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>File larger than the game ever writes</source>
            <extracomment>Why a data file failed; follows "Reason: ".</extracomment>
            <translation>[Fîļé~~ ļåřĝéř~~ ţĥåñ~~ ţĥé~ ĝåmé~~ évéř~~ ŵřîţéš~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>A record the file cannot hold</source>
            <extracomment>Why a data file failed; follows "Reason: ".</extracomment>
            <translation>[Å řéçöřď~~ ţĥé~ fîļé~~ çåññöţ~~ ĥöļď~~]</translation>
        </message>
        <message>
            <location line="+11" />
            <source>Unknown data file error</source>
            <extracomment>Why a data file failed; follows "Reason: ".</extracomment>
            <translation>[Ûñķñöŵñ~~~ ďåţå~~ fîļé~~ éřřöř~~]</translation>
        </message>
        <message>
            <location line="-8" />
            <source>Another program is using the history database</source>
            <extracomment>Why the history database failed; follows "Reason: ".</extracomment>
            <translation>[Åñöţĥéř~~~ přöĝřåm~~~ îš~ ûšîñĝ~~ ţĥé~ ĥîšţöřý~~~ ďåţåƀåšé~~~]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>The history database refused the change</source>
            <extracomment>Why the history database failed; follows "Reason: ".</extracomment>
            <translation>[Ţĥé~ ĥîšţöřý~~~ ďåţåƀåšé~~~ řéfûšéď~~~ ţĥé~ çĥåñĝé~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::DealAgainLine</name>
        <message>
            <location filename="../src/app/deal_again_line.cpp" line="+9" />
            <source>To deal again, choose New Game in the Game menu (Alt+G, then N).</source>
            <translation>[Ţö~ ďéåļ~~ åĝåîñ~~, çĥööšé~~ Ñéŵ~ Ĝåmé~~ îñ~ ţĥé~ Ĝåmé~~ méñû~~ (Åļţ~+Ĝ, ţĥéñ~~ Ñ).]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::DealCaption</name>
        <message>
            <location filename="../src/app/deal_caption.cpp" line="+9" />
            <source> - Deal %1</source>
            <translation> [- Ďéåļ~~ %1]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::Folders</name>
        <message>
            <location filename="../src/players/folders.cpp" line="+174" />
            <source>Zandrel has nowhere to keep its data, so it cannot start.<byte value="xd"/><byte value="xd"/>It keeps its players and high scores in a folder of its own inside your data folder, but neither XDG_DATA_HOME, nor your home folder (HOME), nor the home folder that the system lists for your account names a full path, one that starts with "/" (the root folder itself is not one).<byte value="xd"/><byte value="xd"/>Set HOME to your home folder and start the game again.</source>
            <extracomment>XDG_DATA_HOME and HOME are names of settings of the system, kept as they are. Carriage returns break the lines.</extracomment>
            <translation>[Žåñďřéļ~~~ ĥåš~ ñöŵĥéřé~~~ ţö~ ķéép~~ îţš~ ďåţå~~, šö~ îţ~ çåññöţ~~ šţåřţ~~.<byte value="xd"/><byte value="xd"/>Îţ~ ķéépš~~ îţš~ pļåýéřš~~~ åñď~ ĥîĝĥ~~ šçöřéš~~ îñ~ å föļďéř~~ öf~ îţš~ öŵñ~ îñšîďé~~ ýöûř~~ ďåţå~~ föļďéř~~, ƀûţ~ ñéîţĥéř~~~ XĎĜ~_ĎÅŢÅ~~_ĤÖMÉ~~, ñöř~ ýöûř~~ ĥömé~~ föļďéř~~ (ĤÖMÉ~~), ñöř~ ţĥé~ ĥömé~~ föļďéř~~ ţĥåţ~~ ţĥé~ šýšţém~~ ļîšţš~~ föř~ ýöûř~~ åççöûñţ~~~ ñåméš~~ å fûļļ~~ påţĥ~~, öñé~ ţĥåţ~~ šţåřţš~~ ŵîţĥ~~ "/" (ţĥé~ řööţ~~ föļďéř~~ îţšéļf~~ îš~ ñöţ~ öñé~).<byte value="xd"/><byte value="xd"/>Šéţ~ ĤÖMÉ~~ ţö~ ýöûř~~ ĥömé~~ föļďéř~~ åñď~ šţåřţ~~ ţĥé~ ĝåmé~~ åĝåîñ~~.]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::GameMenu</name>
        <message>
            <location filename="../src/app/game_menus.cpp" line="+31" />
            <source>&amp;New Game</source>
            <translation>[&amp;Néŵ~ Ĝåmé~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Choose &amp;Deal...</source>
            <translation>[Çĥööšé~~ &amp;Déåļ~...]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>&amp;Analyse Deal...</source>
            <translation>[&amp;Añåļýšé~~ Ďéåļ~~...]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>&amp;Restart Game</source>
            <translation>[&amp;Réšţåřţ~~ Ĝåmé~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>&amp;Pause Game</source>
            <translation>[&amp;Påûšé~~ Ĝåmé~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>&amp;Undo Last Move</source>
            <translation>[&amp;Uñďö~ Ļåšţ~~ Mövé~~]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>R&amp;efresh Screen</source>
            <translation>[Ř&amp;efřéšĥ~~ Šçřééñ~~]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Use Hand Definition Pop-ups</source>
            <translation>[Ûšé~ Ĥåñď~~ Ďéfîñîţîöñ~~~~ Pöp~-ûpš~]</translation>
        </message>
        <message>
            <location line="+10" />
            <source>E&amp;xit</source>
            <translation>[É&amp;xîţ~]</translation>
        </message>
        <message>
            <location line="-5" />
            <source>Tell Whether the Deal Can Still Be Won</source>
            <translation>[Ţéļļ~~ Ŵĥéţĥéř~~~ ţĥé~ Ďéåļ~~ Çåñ~ Šţîļļ~~ Ɓé~ Ŵöñ~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::GameStatsWindow</name>
        <message>
            <location filename="../src/scoring/qt/game_stats_window.cpp" line="+76" />
            <source>Game Stats</source>
            <translation>[Ĝåmé~~ Šţåţš~~]</translation>
        </message>
        <message>
            <location line="+25" />
            <source> - Game Paused - </source>
            <extracomment>Across the red panel of a paused game; the dashes and blanks frame the words.</extracomment>
            <translation> [- Ĝåmé~~ Påûšéď~~ -] </translation>
        </message>
        <message>
            <location line="+44" />
            <source>&amp;New Deal</source>
            <extracomment>A button of the game's statistics window, whose buttons' access keys differ from each other.</extracomment>
            <translation>[&amp;Néŵ~ Ďéåļ~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>&amp;Same Deal</source>
            <translation>[&amp;Såmé~ Ďéåļ~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>E&amp;xit Game</source>
            <translation>[É&amp;xîţ~ Ĝåmé~~]</translation>
        </message>
        <message>
            <location line="+6" />
            <source>&amp;Ok</source>
            <extracomment>The window's closing button while the game goes on; also "&amp;Close Window" and "&amp;Resume".</extracomment>
            <translation>[&amp;Oķ]</translation>
        </message>
        <message>
            <location line="+36" />
            <source>Score Needed  . . . . . . . . . . . . . . %1</source>
            <extracomment>%1 is the score in dollars a game must reach to win back its entry fee. The dots lead to it: keep the four lines of the window equally long.</extracomment>
            <translation>[Šçöřé~~ Ñééďéď~~  . . . . . . . . . . . %1]</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Game Score . . . . . . . . . . . . . . . . %1</source>
            <extracomment>%1 is the game's score in dollars. The dots lead to it: keep the four lines of the window equally long.</extracomment>
            <translation>[Ĝåmé~~ Šçöřé~~ . . . . . . . . . . . . . %1]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Cards Remaining . . . . . . . . . . . . %1</source>
            <extracomment>%1 is how many cards are left on the board. The dots lead to it: keep the four lines of the window equally long.</extracomment>
            <translation>[Çåřďš~~ Řémåîñîñĝ~~~~ . . . . . . . . %1]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Total Different Hands . . . . . . . . . %1</source>
            <extracomment>%1 is how many kinds of hand the game made. The dots lead to it: keep the four lines of the window equally long.</extracomment>
            <translation>[Ţöţåļ~~ Ďîfféřéñţ~~~~ Ĥåñďš~~ . . . . %1]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Game Statistics</source>
            <translation>[Ĝåmé~~ Šţåţîšţîçš~~~~]</translation>
        </message>
        <message>
            <location line="+8" />
            <source>&amp;Close Window</source>
            <translation>[&amp;Cļöšé~~ Ŵîñďöŵ~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Sorry, no more plays.  Entry fee lost: %1</source>
            <extracomment>%1 is the entry fee in dollars.</extracomment>
            <translation>[Šöřřý~~, ñö~ möřé~~ pļåýš~~.  Éñţřý~~ féé~ ļöšţ~~: %1]</translation>
        </message>
        <message>
            <location line="+9" />
            <source>&amp;Resume</source>
            <translation>[&amp;Réšûmé~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Game Paused</source>
            <translation>[Ĝåmé~~ Påûšéď~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::GameTable</name>
        <message>
            <location filename="../src/app/game_table.cpp" line="+52" />
            <source>Timer bonus</source>
            <translation>[Ţîméř~~ ƀöñûš~~]</translation>
        </message>
        <message>
            <location filename="../src/app/play_sequence_announcements.cpp" line="+49" />
            <source>%1, %2. Game score %3.</source>
            <translation>[%1, %2. Ĝåmé~~ šçöřé~~ %3.]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Joker play. Game score %1.</source>
            <translation>[Ĵöķéř~~ pļåý~~. Ĝåmé~~ šçöřé~~ %1.]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Column %1 closed.</source>
            <translation>[Çöļûmñ~~ %1 çļöšéď~~.]</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Columns %1 and %2 closed.</source>
            <translation>[Çöļûmñš~~~ %1 åñď~ %2 çļöšéď~~.]</translation>
        </message>
        <message>
            <location line="+7" />
            <source>Frame moved to %1, column %2, row %3.</source>
            <translation>[Fřåmé~~ mövéď~~ ţö~ %1, çöļûmñ~~ %2, řöŵ~ %3.]</translation>
        </message>
        <message>
            <location filename="../src/app/hand_panel_row.cpp" line="+186" />
            <source>%1, not made</source>
            <translation>[%1, ñöţ~ måďé~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>%1, made once</source>
            <translation>[%1, måďé~~ öñçé~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>%1, made %2 times</source>
            <translation>[%1, måďé~~ %2 ţîméš~~]</translation>
        </message>
        <message>
            <location filename="../src/app/game_table_commands.cpp" line="+20" />
            <source>There are more plays left (the game will automatically notify you if there are not any more plays left).  Are you sure you want to forfeit game and the %1 entry fee?</source>
            <extracomment>%1 is the entry fee, a dollar amount.</extracomment>
            <translation>[Ţĥéřé~~ åřé~ möřé~~ pļåýš~~ ļéfţ~~ (ţĥé~ ĝåmé~~ ŵîļļ~~ åûţömåţîçåļļý~~~~~ ñöţîfý~~ ýöû~ îf~ ţĥéřé~~ åřé~ ñöţ~ åñý~ möřé~~ pļåýš~~ ļéfţ~~).  Åřé~ ýöû~ šûřé~~ ýöû~ ŵåñţ~~ ţö~ föřféîţ~~~ ĝåmé~~ åñď~ ţĥé~ %1 éñţřý~~ féé~?]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Exit Game?</source>
            <translation>[Éxîţ~~ Ĝåmé~~?]</translation>
        </message>
        <message>
            <location line="+20" />
            <source>Would you like to start the current game again from the beginning?<byte value="xd"/><byte value="xd"/>Yes = redeal the same hand without forfeiting the entry fee.<byte value="xd"/>No = deal a new hand and forfeit the entry fee for the current game.<byte value="xd"/>Cancel = return to the game in progress without redealing at all.<byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/></source>
            <extracomment>Yes, No and Cancel name the message's three buttons: use the words your language's buttons show.</extracomment>
            <translation>[Ŵöûļď~~ ýöû~ ļîķé~~ ţö~ šţåřţ~~ ţĥé~ çûřřéñţ~~~ ĝåmé~~ åĝåîñ~~ fřöm~~ ţĥé~ ƀéĝîññîñĝ~~~~?<byte value="xd"/><byte value="xd"/>Ýéš~ = řéďéåļ~~ ţĥé~ šåmé~~ ĥåñď~~ ŵîţĥöûţ~~~ föřféîţîñĝ~~~~ ţĥé~ éñţřý~~ féé~.<byte value="xd"/>Ñö~ = ďéåļ~~ å ñéŵ~ ĥåñď~~ åñď~ föřféîţ~~~ ţĥé~ éñţřý~~ féé~ föř~ ţĥé~ çûřřéñţ~~~ ĝåmé~~.<byte value="xd"/>Çåñçéļ~~ = řéţûřñ~~ ţö~ ţĥé~ ĝåmé~~ îñ~ přöĝřéšš~~~ ŵîţĥöûţ~~~ řéďéåļîñĝ~~~~ åţ~ åļļ~.<byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/>]</translation>
        </message>
        <message>
            <location line="+5" />
            <source>New Game or Same Deal?</source>
            <translation>[Ñéŵ~ Ĝåmé~~ öř~ Šåmé~~ Ďéåļ~~?]</translation>
        </message>
        <message>
            <location filename="../src/app/deal_sequence.cpp" line="+40" />
            <source>Shuffling the Cards.</source>
            <translation>[Šĥûffļîñĝ~~~~ ţĥé~ Çåřďš~~.]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>  Deducting %1 from your bankroll...</source>
            <extracomment>The second line of the shuffling message; %1 is the entry fee. The leading blanks indent it.</extracomment>
            <translation>  [Ďéďûçţîñĝ~~~~ %1 fřöm~~ ýöûř~~ ƀåñķřöļļ~~~...]</translation>
        </message>
        <message>
            <location filename="../src/app/end_of_game_sequence.cpp" line="+45" />
            <source>No more plays. Game over: the game score %1 is below the %2 entry fee.</source>
            <translation>[Ñö~ möřé~~ pļåýš~~. Ĝåmé~~ övéř~~: ţĥé~ ĝåmé~~ šçöřé~~ %1 îš~ ƀéļöŵ~~ ţĥé~ %2 éñţřý~~ féé~.]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>No more plays. You won with a game score of %1.</source>
            <translation>[Ñö~ möřé~~ pļåýš~~. Ýöû~ ŵöñ~ ŵîţĥ~~ å ĝåmé~~ šçöřé~~ öf~ %1.]</translation>
        </message>
        <message>
            <location line="+63" />
            <source>No more plays.  You Won!!!</source>
            <translation>[Ñö~ möřé~~ pļåýš~~.  Ýöû~ Ŵöñ~!!!]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Preparing to calculate final score ...</source>
            <translation>[Přépåřîñĝ~~~~ ţö~ çåļçûļåţé~~~~ fîñåļ~~ šçöřé~~ ...]</translation>
        </message>
        <message>
            <location filename="../src/app/play_sequence.cpp" line="+229" />
            <source>The game score has reached the %1 entry fee.</source>
            <translation>[Ţĥé~ ĝåmé~~ šçöřé~~ ĥåš~ řéåçĥéď~~~ ţĥé~ %1 éñţřý~~ féé~.]</translation>
        </message>
        <message>
            <location filename="../src/app/game_table_timer.cpp" line="+23" />
            <source>  Timer Bonus: NONE  </source>
            <extracomment>The timer panel once the bonus has run out; the blanks keep the text off the panel's edges.</extracomment>
            <translation>  [Ţîméř~~ Ɓöñûš~~: ÑÖÑÉ~~]  </translation>
        </message>
        <message>
            <location line="+3" />
            <source>  Timer Bonus: %1  </source>
            <extracomment>The timer panel; %1 is a dollar amount. The blanks keep the text off the panel's edges.</extracomment>
            <translation>  [Ţîméř~~ Ɓöñûš~~: %1]  </translation>
        </message>
        <message>
            <location filename="../src/app/game_table_resume.cpp" line="+208" />
            <source>The game you left unfinished could not be read back, so a new game is dealt. Its file is kept as %1.</source>
            <extracomment>%1 is the file the kept game was read from, now renamed.</extracomment>
            <translation>[Ţĥé~ ĝåmé~~ ýöû~ ļéfţ~~ ûñfîñîšĥéď~~~~ çöûļď~~ ñöţ~ ƀé~ řéåď~~ ƀåçķ~~, šö~ å ñéŵ~ ĝåmé~~ îš~ ďéåļţ~~. Îţš~ fîļé~~ îš~ ķépţ~~ åš~ %1.]</translation>
        </message>
        <message>
            <location filename="../src/app/play_sequence_announcements.cpp" line="+27" />
            <source>Play undone: %1. Game score %2.</source>
            <translation>[Pļåý~~ ûñďöñé~~: %1. Ĝåmé~~ šçöřé~~ %2.]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Play undone: joker play. Game score %1.</source>
            <translation>[Pļåý~~ ûñďöñé~~: ĵöķéř~~ pļåý~~. Ĝåmé~~ šçöřé~~ %1.]</translation>
        </message>
        <message>
            <location filename="../src/app/deal_sequence.cpp" line="+21" />
            <source>Deal %1, %2 paid. Bankroll %3.</source>
            <translation>[Ďéåļ~~ %1, %2 påîď~~. Ɓåñķřöļļ~~~ %3.]</translation>
        </message>
        <message>
            <location filename="../src/app/game_table_reading.cpp" line="+21" />
            <source>Game score %1. Bankroll %2. Timer bonus %3.</source>
            <translation>[Ĝåmé~~ šçöřé~~ %1. Ɓåñķřöļļ~~~ %2. Ţîméř~~ ƀöñûš~~ %3.]</translation>
        </message>
        <message>
            <location line="+19" />
            <source>No card framed: an arrow key puts the frame on the board.</source>
            <translation>[Ñö~ çåřď~~ fřåméď~~: åñ~ åřřöŵ~~ ķéý~ pûţš~~ ţĥé~ fřåmé~~ öñ~ ţĥé~ ƀöåřď~~.]</translation>
        </message>
        <message>
            <location line="+10" />
            <source>%1, marked</source>
            <translation>[%1, måřķéď~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Column %1, top to bottom: %2.</source>
            <extracomment>%1 is the column's number, %2 its cards from the top down, parted by semicolons.</extracomment>
            <translation>[Çöļûmñ~~ %1, ţöp~ ţö~ ƀöţţöm~~: %2.]</translation>
        </message>
        <message>
            <location line="+7" />
            <source>Marked, 1 card marked</source>
            <translation>[Måřķéď~~, 1 çåřď~~ måřķéď~~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Marked, %1 cards marked</source>
            <translation>[Måřķéď~~, %1 çåřďš~~ måřķéď~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Unmarked, no cards marked</source>
            <translation>[Ûñmåřķéď~~~, ñö~ çåřďš~~ måřķéď~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Unmarked, 1 card marked</source>
            <translation>[Ûñmåřķéď~~~, 1 çåřď~~ måřķéď~~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Unmarked, %1 cards marked</source>
            <translation>[Ûñmåřķéď~~~, %1 çåřďš~~ måřķéď~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::HandDefinitions</name>
        <message>
            <location filename="../src/rules/hand_definitions.cpp" line="+18" />
            <source>1 PAIR<byte value="xd"/><byte value="xd"/>2 cards that are alike.<byte value="xd"/><byte value="xd"/>Example:  2 Fives<byte value="xd"/></source>
            <extracomment>A hand's pop-up: its name in capitals, then lines parted by carriage returns.</extracomment>
            <translation>[1 PÅÎŘ~~<byte value="xd"/><byte value="xd"/>2 çåřďš~~ ţĥåţ~~ åřé~ åļîķé~~.<byte value="xd"/><byte value="xd"/>Éxåmpļé~~~:  2 Fîvéš~~<byte value="xd"/>]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>2 PAIRS<byte value="xd"/><byte value="xd"/>2 sets of cards that are alike.<byte value="xd"/><byte value="xd"/>Example:  2 Jacks and 2 Fives<byte value="xd"/></source>
            <translation>[2 PÅÎŘŠ~~<byte value="xd"/><byte value="xd"/>2 šéţš~~ öf~ çåřďš~~ ţĥåţ~~ åřé~ åļîķé~~.<byte value="xd"/><byte value="xd"/>Éxåmpļé~~~:  2 Ĵåçķš~~ åñď~ 2 Fîvéš~~<byte value="xd"/>]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>3 OF A KIND<byte value="xd"/><byte value="xd"/>3 cards of the same value.<byte value="xd"/><byte value="xd"/>Example:  3 Sevens<byte value="xd"/></source>
            <translation>[3 ÖF~ Å ĶÎÑĎ~~<byte value="xd"/><byte value="xd"/>3 çåřďš~~ öf~ ţĥé~ šåmé~~ våļûé~~.<byte value="xd"/><byte value="xd"/>Éxåmpļé~~~:  3 Šévéñš~~<byte value="xd"/>]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>STRAIGHT<byte value="xd"/><byte value="xd"/>A set of 5 sequential cards.<byte value="xd"/>(They do not have to be of the same suit.)<byte value="xd"/><byte value="xd"/>Example:  Three, Four, Five, Six, and Seven</source>
            <translation>[ŠŢŘÅÎĜĤŢ~~~<byte value="xd"/><byte value="xd"/>Å šéţ~ öf~ 5 šéqûéñţîåļ~~~~ çåřďš~~.<byte value="xd"/>(Ţĥéý~~ ďö~ ñöţ~ ĥåvé~~ ţö~ ƀé~ öf~ ţĥé~ šåmé~~ šûîţ~~.)<byte value="xd"/><byte value="xd"/>Éxåmpļé~~~:  Ţĥřéé~~, Föûř~~, Fîvé~~, Šîx~, åñď~ Šévéñ~~]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>FLUSH<byte value="xd"/><byte value="xd"/>A set of any 5 cards all of the same suit.<byte value="xd"/><byte value="xd"/>Example:  5 Spades<byte value="xd"/></source>
            <translation>[FĻÛŠĤ~~<byte value="xd"/><byte value="xd"/>Å šéţ~ öf~ åñý~ 5 çåřďš~~ åļļ~ öf~ ţĥé~ šåmé~~ šûîţ~~.<byte value="xd"/><byte value="xd"/>Éxåmpļé~~~:  5 Špåďéš~~<byte value="xd"/>]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>FULL HOUSE<byte value="xd"/><byte value="xd"/>The hand contains both a pair and a three of a kind.<byte value="xd"/>(Both the Pair and the Three of a Kind can be of any value.)<byte value="xd"/><byte value="xd"/>Example:  2 Fives and 3 Queens</source>
            <translation>[FÛĻĻ~~ ĤÖÛŠÉ~~<byte value="xd"/><byte value="xd"/>Ţĥé~ ĥåñď~~ çöñţåîñš~~~ ƀöţĥ~~ å påîř~~ åñď~ å ţĥřéé~~ öf~ å ķîñď~~.<byte value="xd"/>(Ɓöţĥ~~ ţĥé~ Påîř~~ åñď~ ţĥé~ Ţĥřéé~~ öf~ å Ķîñď~~ çåñ~ ƀé~ öf~ åñý~ våļûé~~.)<byte value="xd"/><byte value="xd"/>Éxåmpļé~~~:  2 Fîvéš~~ åñď~ 3 Qûééñš~~]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>4 OF A KIND<byte value="xd"/><byte value="xd"/>The hand contains 4 cards of the same value.<byte value="xd"/>(They do not have to be of the same suit.)<byte value="xd"/><byte value="xd"/>Example:  4 Kings</source>
            <translation>[4 ÖF~ Å ĶÎÑĎ~~<byte value="xd"/><byte value="xd"/>Ţĥé~ ĥåñď~~ çöñţåîñš~~~ 4 çåřďš~~ öf~ ţĥé~ šåmé~~ våļûé~~.<byte value="xd"/>(Ţĥéý~~ ďö~ ñöţ~ ĥåvé~~ ţö~ ƀé~ öf~ ţĥé~ šåmé~~ šûîţ~~.)<byte value="xd"/><byte value="xd"/>Éxåmpļé~~~:  4 Ķîñĝš~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>STRAIGHT FLUSH<byte value="xd"/><byte value="xd"/>A hand that can be arranged into a set of 5 sequential cards<byte value="xd"/>which are also of the same suit.  In other words, both a straight and a flush.<byte value="xd"/><byte value="xd"/>Example:  Three, Four, Five, Six, and Seven, AND they are all Clubs.</source>
            <translation>[ŠŢŘÅÎĜĤŢ~~~ FĻÛŠĤ~~<byte value="xd"/><byte value="xd"/>Å ĥåñď~~ ţĥåţ~~ çåñ~ ƀé~ åřřåñĝéď~~~ îñţö~~ å šéţ~ öf~ 5 šéqûéñţîåļ~~~~ çåřďš~~<byte value="xd"/>ŵĥîçĥ~~ åřé~ åļšö~~ öf~ ţĥé~ šåmé~~ šûîţ~~.  Îñ~ öţĥéř~~ ŵöřďš~~, ƀöţĥ~~ å šţřåîĝĥţ~~~ åñď~ å fļûšĥ~~.<byte value="xd"/><byte value="xd"/>Éxåmpļé~~~:  Ţĥřéé~~, Föûř~~, Fîvé~~, Šîx~, åñď~ Šévéñ~~, ÅÑĎ~ ţĥéý~~ åřé~ åļļ~ Çļûƀš~~.]</translation>
        </message>
        <message>
            <location line="+5" />
            <source>ROYAL FLUSH<byte value="xd"/><byte value="xd"/>5 cards containing a Ten, Jack, Queen, King, and Ace,<byte value="xd"/>AND they are all of the same suit.<byte value="xd"/><byte value="xd"/>Example:  Ten, Jack, Queen, King, and Ace, AND they are all Hearts.</source>
            <translation>[ŘÖÝÅĻ~~ FĻÛŠĤ~~<byte value="xd"/><byte value="xd"/>5 çåřďš~~ çöñţåîñîñĝ~~~~ å Ţéñ~, Ĵåçķ~~, Qûééñ~~, Ķîñĝ~~, åñď~ Åçé~,<byte value="xd"/>ÅÑĎ~ ţĥéý~~ åřé~ åļļ~ öf~ ţĥé~ šåmé~~ šûîţ~~.<byte value="xd"/><byte value="xd"/>Éxåmpļé~~~:  Ţéñ~, Ĵåçķ~~, Qûééñ~~, Ķîñĝ~~, åñď~ Åçé~, ÅÑĎ~ ţĥéý~~ åřé~ åļļ~ Ĥéåřţš~~.]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::HandKind</name>
        <message>
            <location filename="../src/scoring/hand_kind.h" line="+36" />
            <source>1 Pair</source>
            <extracomment>A poker hand, named as card players of the language name it.</extracomment>
            <translation>[1 Påîř~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>2 Pairs</source>
            <extracomment>A poker hand, named as card players of the language name it.</extracomment>
            <translation>[2 Påîřš~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>3 of a Kind</source>
            <extracomment>A poker hand, named as card players of the language name it.</extracomment>
            <translation>[3 öf~ å Ķîñď~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Straight</source>
            <extracomment>A poker hand, named as card players of the language name it.</extracomment>
            <translation>[Šţřåîĝĥţ~~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Flush</source>
            <extracomment>A poker hand, named as card players of the language name it.</extracomment>
            <translation>[Fļûšĥ~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Full House</source>
            <extracomment>A poker hand, named as card players of the language name it.</extracomment>
            <translation>[Fûļļ~~ Ĥöûšé~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>4 of a Kind</source>
            <extracomment>A poker hand, named as card players of the language name it.</extracomment>
            <translation>[4 öf~ å Ķîñď~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Straight Flush</source>
            <extracomment>A poker hand, named as card players of the language name it.</extracomment>
            <translation>[Šţřåîĝĥţ~~~ Fļûšĥ~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Royal Flush</source>
            <extracomment>A poker hand, named as card players of the language name it.</extracomment>
            <translation>[Řöýåļ~~ Fļûšĥ~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::HelpMenu</name>
        <message>
            <location filename="../src/app/game_menus.cpp" line="+30" />
            <source>&amp;Contents</source>
            <translation>[&amp;Cöñţéñţš~~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Overview/&amp;Quick Start</source>
            <translation>[Övéřvîéŵ~~~/&amp;Qûîçķ~~ Šţåřţ~~]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Check For &amp;Updates</source>
            <translation>[Çĥéçķ~~ Föř~ &amp;Upďåţéš~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>&amp;About</source>
            <translation>[&amp;Aƀöûţ~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::HelpWindow</name>
        <message>
            <location filename="../src/shell/qt/help_window.cpp" line="+43" />
            <source>&lt;html&gt;&lt;body&gt;&lt;h2&gt;This help page is missing&lt;/h2&gt;&lt;p&gt;The page &lt;b&gt;%1&lt;/b&gt; could not be found in the help folder. Use &lt;b&gt;Back&lt;/b&gt; or the contents to go on reading.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <extracomment>Shown in place of a help page that is missing: %1 is the page's file name, "Back" names the Help window's button.</extracomment>
            <translation>[&lt;html&gt;&lt;body&gt;&lt;h2&gt;Ţĥîš~~ ĥéļp~~ påĝé~~ îš~ mîššîñĝ~~~&lt;/h2&gt;&lt;p&gt;Ţĥé~ påĝé~~ &lt;b&gt;%1&lt;/b&gt; çöûļď~~ ñöţ~ ƀé~ föûñď~~ îñ~ ţĥé~ ĥéļp~~ föļďéř~~. Ûšé~ &lt;b&gt;Ɓåçķ~~&lt;/b&gt; öř~ ţĥé~ çöñţéñţš~~~ ţö~ ĝö~ öñ~ řéåďîñĝ~~~.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;]</translation>
        </message>
        <message>
            <location line="+58" />
            <source>%1 Help</source>
            <extracomment>The Help window's title; %1 is the program's name.</extracomment>
            <translation>[%1 Ĥéļp~~]</translation>
        </message>
        <message>
            <location line="+35" />
            <source>&amp;Contents</source>
            <extracomment>A button of the Help window, whose three buttons' access keys differ from each other.</extracomment>
            <translation>[&amp;Cöñţéñţš~~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>&amp;Back</source>
            <translation>[&amp;Båçķ~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>&amp;Forward</source>
            <translation>[&amp;Föřŵåřď~~]</translation>
        </message>
        <message>
            <location line="+48" />
            <source>Contents</source>
            <extracomment>The first entry of the Help window's list of pages: the page that lists them all.</extracomment>
            <translation>[Çöñţéñţš~~~]</translation>
        </message>
        <message>
            <location line="+26" />
            <source>%1 - %2</source>
            <extracomment>The Help window's title while it shows a page: %1 is the window's own title ("Zandrel Help"), %2 the page's title.</extracomment>
            <translation>[%1 - %2]</translation>
        </message>
        <message>
            <location line="+33" />
            <source>The help pages of %1 could not be found.<byte value="xd"/><byte value="xd"/>They belong in the folder %2<byte value="xd"/><byte value="xd"/>Installing the game again puts them back.</source>
            <extracomment>%1 is the program's name, %2 the help folder's path. Carriage returns break the lines.</extracomment>
            <translation>[Ţĥé~ ĥéļp~~ påĝéš~~ öf~ %1 çöûļď~~ ñöţ~ ƀé~ föûñď~~.<byte value="xd"/><byte value="xd"/>Ţĥéý~~ ƀéļöñĝ~~ îñ~ ţĥé~ föļďéř~~ %2<byte value="xd"/><byte value="xd"/>Îñšţåļļîñĝ~~~~ ţĥé~ ĝåmé~~ åĝåîñ~~ pûţš~~ ţĥém~~ ƀåçķ~~.]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::HintText</name>
        <message>
            <location filename="../src/rules/hint_text.cpp" line="+31" />
            <source> You don't need a hint for this Zandrel, <byte value="xd"/>    Look at the cards and don't be such a Joker!</source>
            <extracomment>The hint rhyme for a joker on the board: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
            <translation> [Ýöû~ ďöñ~'ţ ñééď~~ å ĥîñţ~~ föř~ ţĥîš~~ Žåñďřéļ~~~, <byte value="xd"/>   Ļööķ~~ åţ~ ţĥé~ çåřďš~~ åñď~ ďöñ~'ţ ƀé~ šûçĥ~~ å Ĵöķéř~~!]</translation>
        </message>
        <message>
            <location line="+10" />
            <source> We read in the Bible that Noah had a bunch:<byte value="xd"/>    if you can't find one of these, then you must be out to lunch!</source>
            <extracomment>The hint rhyme for a pair: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
            <translation> [Ŵé~ řéåď~~ îñ~ ţĥé~ Ɓîƀļé~~ ţĥåţ~~ Ñöåĥ~~ ĥåď~ å ƀûñçĥ~~:<byte value="xd"/>   îf~ ýöû~ çåñ~'ţ fîñď~~ öñé~ öf~ ţĥéšé~~, ţĥéñ~~ ýöû~ mûšţ~~ ƀé~ öûţ~ ţö~ ļûñçĥ~~!]</translation>
        </message>
        <message>
            <location line="+8" />
            <source> Double - Double:<byte value="xd"/>    four twins in trouble.</source>
            <extracomment>The hint rhyme for two pairs: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
            <translation> [Ďöûƀļé~~ - Ďöûƀļé~~:<byte value="xd"/>   föûř~~ ţŵîñš~~ îñ~ ţřöûƀļé~~~.]</translation>
        </message>
        <message>
            <location line="+8" />
            <source> You don't need a hint, it's in front of your nose:<byte value="xd"/>    look for five strangers wearing the same clothes.</source>
            <extracomment>The hint rhyme for a flush: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
            <translation> [Ýöû~ ďöñ~'ţ ñééď~~ å ĥîñţ~~, îţ~'š îñ~ fřöñţ~~ öf~ ýöûř~~ ñöšé~~:<byte value="xd"/>   ļööķ~~ föř~ fîvé~~ šţřåñĝéřš~~~~ ŵéåřîñĝ~~~ ţĥé~ šåmé~~ çļöţĥéš~~~.]</translation>
        </message>
        <message>
            <location line="+8" />
            <source> The answer you seek is the answer I bring:<byte value="xd"/>    look for the five who are straight as a string.</source>
            <extracomment>The hint rhyme for a straight: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
            <translation> [Ţĥé~ åñšŵéř~~ ýöû~ šééķ~~ îš~ ţĥé~ åñšŵéř~~ Î ƀřîñĝ~~:<byte value="xd"/>   ļööķ~~ föř~ ţĥé~ fîvé~~ ŵĥö~ åřé~ šţřåîĝĥţ~~~ åš~ å šţřîñĝ~~.]</translation>
        </message>
        <message>
            <location line="+8" />
            <source> These five may begin to question your loyalty:<byte value="xd"/>    always bow down in the presence of royalty.</source>
            <extracomment>The hint rhyme for a royal or high straight: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
            <translation> [Ţĥéšé~~ fîvé~~ måý~ ƀéĝîñ~~ ţö~ qûéšţîöñ~~~ ýöûř~~ ļöýåļţý~~~:<byte value="xd"/>   åļŵåýš~~ ƀöŵ~ ďöŵñ~~ îñ~ ţĥé~ přéšéñçé~~~ öf~ řöýåļţý~~~.]</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Sorry, there are no valid plays left.</source>
            <translation>[Šöřřý~~, ţĥéřé~~ åřé~ ñö~ våļîď~~ pļåýš~~ ļéfţ~~.]</translation>
        </message>
        <message>
            <location line="+5" />
            <source>NOTE: Each hint adds 9 seconds to the game clock, which takes $45 from the 'Timer Bonus'.  If you're stuck, it may be a small price to pay for a quick hint (the choice is yours).</source>
            <extracomment>A hint adds 9 seconds to the clock, and each second takes $5 from the Timer Bonus.</extracomment>
            <translation>[ÑÖŢÉ~~: Éåçĥ~~ ĥîñţ~~ åďďš~~ 9 šéçöñďš~~~ ţö~ ţĥé~ ĝåmé~~ çļöçķ~~, ŵĥîçĥ~~ ţåķéš~~ $45 fřöm~~ ţĥé~ 'Ţîméř~~ Ɓöñûš~~'.  Îf~ ýöû~'řé~ šţûçķ~~, îţ~ måý~ ƀé~ å šmåļļ~~ přîçé~~ ţö~ påý~ föř~ å qûîçķ~~ ĥîñţ~~ (ţĥé~ çĥöîçé~~ îš~ ýöûřš~~).]</translation>
        </message>
        <message>
            <location line="+10" />
            <source>Game Hint</source>
            <translation>[Ĝåmé~~ Ĥîñţ~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::HistoryWindow</name>
        <message>
            <location filename="../src/scoring/qt/history_window.cpp" line="+37" />
            <location line="+70" />
            <source>none</source>
            <translation>[ñöñé~~]</translation>
        </message>
        <message>
            <location line="-37" />
            <source>History of %1</source>
            <extracomment>%1 is the player's name.</extracomment>
            <translation>[Ĥîšţöřý~~~ öf~ %1]</translation>
        </message>
        <message>
            <location line="+11" />
            <source>&amp;Games, the latest first:</source>
            <translation>[&amp;Gåméš~~, ţĥé~ ļåţéšţ~~ fîřšţ~~:]</translation>
        </message>
        <message>
            <location line="+7" />
            <source>&amp;Play This Deal Again</source>
            <translation>[&amp;Pļåý~ Ţĥîš~~ Ďéåļ~~ Åĝåîñ~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>&amp;Close</source>
            <translation>[&amp;Cļöšé~~]</translation>
        </message>
        <message>
            <location line="+13" />
            <source>Games played</source>
            <translation>[Ĝåméš~~ pļåýéď~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Games won</source>
            <translation>[Ĝåméš~~ ŵöñ~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Win rate</source>
            <extracomment>%1 is a whole number of percent.</extracomment>
            <translation>[Ŵîñ~ řåţé~~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>%1%</source>
            <translation>[%1%]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Current winning streak</source>
            <translation>[Çûřřéñţ~~~ ŵîññîñĝ~~~ šţřéåķ~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Longest winning streak</source>
            <translation>[Ļöñĝéšţ~~~ ŵîññîñĝ~~~ šţřéåķ~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Best final score</source>
            <translation>[Ɓéšţ~~ fîñåļ~~ šçöřé~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Average final score</source>
            <translation>[Åvéřåĝé~~~ fîñåļ~~ šçöřé~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Total won</source>
            <translation>[Ţöţåļ~~ ŵöñ~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Total paid in entry fees</source>
            <translation>[Ţöţåļ~~ påîď~~ îñ~ éñţřý~~ fééš~~]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Figures of your games</source>
            <translation>[Fîĝûřéš~~~ öf~ ýöûř~~ ĝåméš~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Figure</source>
            <translation>[Fîĝûřé~~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Value</source>
            <translation>[Våļûé~~]</translation>
        </message>
        <message>
            <location line="+19" />
            <location line="+14" />
            <source>Bankroll after each game</source>
            <translation>[Ɓåñķřöļļ~~~ åfţéř~~ éåçĥ~~ ĝåmé~~]</translation>
        </message>
        <message>
            <location line="-1" />
            <source>No game finished yet</source>
            <translation>[Ñö~ ĝåmé~~ fîñîšĥéď~~~ ýéţ~]</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Game</source>
            <translation>[Ĝåmé~~]</translation>
        </message>
        <message>
            <location line="+7" />
            <source>Bankroll in dollars</source>
            <translation>[Ɓåñķřöļļ~~~ îñ~ ďöļļåřš~~~]</translation>
        </message>
        <message>
            <location line="+18" />
            <source>Chart of your bankroll after each game</source>
            <translation>[Çĥåřţ~~ öf~ ýöûř~~ ƀåñķřöļļ~~~ åfţéř~~ éåçĥ~~ ĝåmé~~]</translation>
        </message>
        <message>
            <location line="+8" />
            <source>No game has been finished yet, so there is no bankroll to draw.</source>
            <translation>[Ñö~ ĝåmé~~ ĥåš~ ƀééñ~~ fîñîšĥéď~~~ ýéţ~, šö~ ţĥéřé~~ îš~ ñö~ ƀåñķřöļļ~~~ ţö~ ďřåŵ~~.]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>One game has been finished so far; the bankroll after it was %1.</source>
            <extracomment>%1 is the bankroll.</extracomment>
            <translation>[Öñé~ ĝåmé~~ ĥåš~ ƀééñ~~ fîñîšĥéď~~~ šö~ fåř~; ţĥé~ ƀåñķřöļļ~~~ åfţéř~~ îţ~ ŵåš~ %1.]</translation>
        </message>
        <message numerus="yes">
            <location line="+10" />
            <source>Over %n games the bankroll went from %1 after the first to %2 after the last. It was highest at %3, after game %4, and lowest at %5, after game %6.</source>
            <extracomment>%n is the number of games, always two or more; %1 the bankroll after the first game, %2 after the last; %3 the highest bankroll and %4 the game it followed; %5 the lowest and %6 its game.</extracomment>
            <translation>
                <numerusform>[Övéř~~ %n ĝåméš~~ ţĥé~ ƀåñķřöļļ~~~ ŵéñţ~~ fřöm~~ %1 åfţéř~~ ţĥé~ fîřšţ~~ ţö~ %2 åfţéř~~ ţĥé~ ļåšţ~~. Îţ~ ŵåš~ ĥîĝĥéšţ~~~ åţ~ %3, åfţéř~~ ĝåmé~~ %4, åñď~ ļöŵéšţ~~ åţ~ %5, åfţéř~~ ĝåmé~~ %6.]</numerusform>
                <numerusform>[Övéř~~ %n ĝåméš~~ ţĥé~ ƀåñķřöļļ~~~ ŵéñţ~~ fřöm~~ %1 åfţéř~~ ţĥé~ fîřšţ~~ ţö~ %2 åfţéř~~ ţĥé~ ļåšţ~~. Îţ~ ŵåš~ ĥîĝĥéšţ~~~ åţ~ %3, åfţéř~~ ĝåmé~~ %4, åñď~ ļöŵéšţ~~ åţ~ %5, åfţéř~~ ĝåmé~~ %6.]</numerusform>
            </translation>
        </message>
        <message>
            <location line="+12" />
            <source>Your games, the latest first</source>
            <translation>[Ýöûř~~ ĝåméš~~, ţĥé~ ļåţéšţ~~ fîřšţ~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Press Enter on a game, or click its deal number, to play that deal again.</source>
            <translation>[Přéšš~~ Éñţéř~~ öñ~ å ĝåmé~~, öř~ çļîçķ~~ îţš~ ďéåļ~~ ñûmƀéř~~, ţö~ pļåý~~ ţĥåţ~~ ďéåļ~~ åĝåîñ~~.]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Date</source>
            <translation>[Ďåţé~~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Deal</source>
            <translation>[Ďéåļ~~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Result</source>
            <translation>[Řéšûļţ~~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Final score</source>
            <translation>[Fîñåļ~~ šçöřé~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Bankroll after</source>
            <translation>[Ɓåñķřöļļ~~~ åfţéř~~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Time</source>
            <translation>[Ţîmé~~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Hints</source>
            <translation>[Ĥîñţš~~]</translation>
        </message>
        <message>
            <location line="+15" />
            <source>Play deal %1 again</source>
            <extracomment>A deal's number in the list of games; %1 is the number.</extracomment>
            <translation>[Pļåý~~ ďéåļ~~ %1 åĝåîñ~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Won</source>
            <translation>[Ŵöñ~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Lost</source>
            <translation>[Ļöšţ~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::LiveWinStatus</name>
        <message>
            <location filename="../src/app/live_win_status.cpp" line="+112" />
            <source>This deal can still be won</source>
            <translation>[Ţĥîš~~ ďéåļ~~ çåñ~ šţîļļ~~ ƀé~ ŵöñ~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>No winning line left</source>
            <translation>[Ñö~ ŵîññîñĝ~~~ ļîñé~~ ļéfţ~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::MainWindow</name>
        <message>
            <location filename="../src/app/main_window.cpp" line="+153" />
            <source>Do you want to forfeit the current game and the %1 entry fee?</source>
            <extracomment>%1 is the entry fee, a dollar amount.</extracomment>
            <translation>[Ďö~ ýöû~ ŵåñţ~~ ţö~ föřféîţ~~~ ţĥé~ çûřřéñţ~~~ ĝåmé~~ åñď~ ţĥé~ %1 éñţřý~~ féé~?]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Exit Current Game?</source>
            <translation>[Éxîţ~~ Çûřřéñţ~~~ Ĝåmé~~?]</translation>
        </message>
        <message>
            <location filename="../src/app/main_window_startup.cpp" line="+33" />
            <source>Another copy of Zandrel is using the game's data -- close it and start the game again, or, if you feel no other copy is running, just restart your computer to correct this problem.</source>
            <translation>[Åñöţĥéř~~~ çöpý~~ öf~ Žåñďřéļ~~~ îš~ ûšîñĝ~~ ţĥé~ ĝåmé~~'š ďåţå~~ -- çļöšé~~ îţ~ åñď~ šţåřţ~~ ţĥé~ ĝåmé~~ åĝåîñ~~, öř~, îf~ ýöû~ fééļ~~ ñö~ öţĥéř~~ çöpý~~ îš~ řûññîñĝ~~~, ĵûšţ~~ řéšţåřţ~~~ ýöûř~~ çömpûţéř~~~ ţö~ çöřřéçţ~~~ ţĥîš~~ přöƀļém~~~.]</translation>
        </message>
        <message>
            <location filename="../src/app/main_window_help.cpp" line="+26" />
            <source>Sound on</source>
            <translation>[Šöûñď~~ öñ~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Sound off</source>
            <translation>[Šöûñď~~ öff~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::MarkPicture</name>
        <message>
            <location filename="../src/board/qt/mark_picture.cpp" line="+43" />
            <source>PLAY</source>
            <extracomment>The word on the small tag that marks a card for play; about 4 capitals fit.</extracomment>
            <translation>[PĻÅÝ~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::MenuBar</name>
        <message>
            <location filename="../src/app/game_menus.cpp" line="-69" />
            <source>&amp;Game</source>
            <translation>[&amp;Gåmé~]</translation>
        </message>
        <message>
            <location line="+37" />
            <source>&amp;View</source>
            <translation>[&amp;Vîéŵ~]</translation>
        </message>
        <message>
            <location line="+20" />
            <source>&amp;Help</source>
            <translation>[&amp;Héļp~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::MessageWindow</name>
        <message>
            <location filename="../src/rules/qt/message_window.cpp" line="+118" />
            <source>No more plays.  You won!</source>
            <translation>[Ñö~ möřé~~ pļåýš~~.  Ýöû~ ŵöñ~!]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Preparing to calculate final score ...</source>
            <translation>[Přépåřîñĝ~~~~ ţö~ çåļçûļåţé~~~~ fîñåļ~~ šçöřé~~ ...]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::PlayerListFileMenu</name>
        <message>
            <location filename="../src/players/qt/player_list_window.cpp" line="+141" />
            <source>&amp;Add a Player</source>
            <translation>[&amp;Aďď~ å Pļåýéř~~]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>&amp;Delete Player</source>
            <translation>[&amp;Déļéţé~~ Pļåýéř~~]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>E&amp;xit</source>
            <translation>[É&amp;xîţ~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::PlayerListHelpMenu</name>
        <message>
            <location line="+34" />
            <source>&amp;Contents</source>
            <translation>[&amp;Cöñţéñţš~~~]</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Overview/&amp;Quick Start</source>
            <translation>[Övéřvîéŵ~~~/&amp;Qûîçķ~~ Šţåřţ~~]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Check for &amp;Updates</source>
            <translation>[Çĥéçķ~~ föř~ &amp;Upďåţéš~~]</translation>
        </message>
        <message>
            <location line="+7" />
            <source>&amp;About</source>
            <translation>[&amp;Aƀöûţ~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::PlayerListMenuBar</name>
        <message>
            <location line="-62" />
            <source>&amp;File</source>
            <translation>[&amp;Fîļé~]</translation>
        </message>
        <message>
            <location line="+36" />
            <source>&amp;View</source>
            <translation>[&amp;Vîéŵ~]</translation>
        </message>
        <message>
            <location line="+6" />
            <source>&amp;Help</source>
            <translation>[&amp;Héļp~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::PlayerListViewMenu</name>
        <message>
            <location line="-3" />
            <source>&amp;Top Ten List</source>
            <translation>[&amp;Töp~ Ţéñ~ Ļîšţ~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::PlayerMoney</name>
        <message>
            <location filename="../src/players/player_status.cpp" line="+32" />
            <source>Player: %1     Bankroll: %2</source>
            <extracomment>The main window's status line: %1 is the player's name, %2 the bankroll in dollars. The five blanks part the two.</extracomment>
            <translation>[Pļåýéř~~: %1   Ɓåñķřöļļ~~~: %2]</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Player: %1     Bankroll: %2     Average Score: %3</source>
            <extracomment>The main window's status line: %1 is the player's name, %2 the bankroll and %3 the average score, both in dollars. The five blanks part the three.</extracomment>
            <translation>[Pļåýéř~~: %1   Ɓåñķřöļļ~~~: %2     Åvéřåĝé~~~ Šçöřé~~: %3]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::PulseStream</name>
        <message>
            <location filename="../src/shell/qt/pulse_stream.cpp" line="+81" />
            <source>Sound effects</source>
            <translation>[Šöûñď~~ éfféçţš~~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::RefusalReason</name>
        <message>
            <location filename="../src/rules/refusal_reason.cpp" line="+10" />
            <source>Not a poker hand</source>
            <translation>[Ñöţ~ å pöķéř~~ ĥåñď~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>The cards do not touch</source>
            <translation>[Ţĥé~ çåřďš~~ ďö~ ñöţ~ ţöûçĥ~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>A joker plays alone or with one other card</source>
            <translation>[Å ĵöķéř~~ pļåýš~~ åļöñé~~ öř~ ŵîţĥ~~ öñé~ öţĥéř~~ çåřď~~]</translation>
        </message>
        <message>
            <location filename="../src/rules/refusal_reason.h" line="+15" />
            <source>Five cards already marked</source>
            <translation>[Fîvé~~ çåřďš~~ åļřéåďý~~~ måřķéď~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::ScoreTable</name>
        <message>
            <location filename="../src/scoring/qt/scoreboard_accessibility.cpp" line="+17" />
            <source>Hand</source>
            <translation>[Ĥåñď~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Count</source>
            <translation>[Çöûñţ~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Value</source>
            <translation>[Våļûé~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Amount</source>
            <translation>[Åmöûñţ~~]</translation>
        </message>
        <message>
            <location line="+175" />
            <source>Hands made</source>
            <translation>[Ĥåñďš~~ måďé~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::ScoreboardSteps</name>
        <message>
            <location filename="../src/scoring/scoreboard_steps.cpp" line="+20" />
            <source>Amazing!!!  You cleared ALL of the cards!  </source>
            <extracomment>Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.</extracomment>
            <translation>[Åmåžîñĝ~~~!!!  Ýöû~ çļéåřéď~~~ ÅĻĻ~ öf~ ţĥé~ çåřďš~~!]  </translation>
        </message>
        <message>
            <location line="+2" />
            <source>Wow!!!  You cleared all but 1 card!  </source>
            <extracomment>Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.</extracomment>
            <translation>[Ŵöŵ~!!!  Ýöû~ çļéåřéď~~~ åļļ~ ƀûţ~ 1 çåřď~~!]  </translation>
        </message>
        <message>
            <location line="+2" />
            <source>Great Job!!!  You cleared all but 2 cards!  </source>
            <extracomment>Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.</extracomment>
            <translation>[Ĝřéåţ~~ Ĵöƀ~!!!  Ýöû~ çļéåřéď~~~ åļļ~ ƀûţ~ 2 çåřďš~~!]  </translation>
        </message>
        <message>
            <location line="+2" />
            <source>WOW!!!  You cleared all but 3 cards!  </source>
            <extracomment>Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.</extracomment>
            <translation>[ŴÖŴ~!!!  Ýöû~ çļéåřéď~~~ åļļ~ ƀûţ~ 3 çåřďš~~!]  </translation>
        </message>
        <message>
            <location line="+2" />
            <source>Superb!!!  You cleared all but 4 cards!  </source>
            <extracomment>Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.</extracomment>
            <translation>[Šûpéřƀ~~!!!  Ýöû~ çļéåřéď~~~ åļļ~ ƀûţ~ 4 çåřďš~~!]  </translation>
        </message>
        <message>
            <location line="+2" />
            <source>Very nice!!!  You cleared all but 5 cards!  </source>
            <extracomment>Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.</extracomment>
            <translation>[Véřý~~ ñîçé~~!!!  Ýöû~ çļéåřéď~~~ åļļ~ ƀûţ~ 5 çåřďš~~!]  </translation>
        </message>
        <message>
            <location line="+2" />
            <source>Good Job!!!  You cleared all but 6 cards!  </source>
            <extracomment>Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.</extracomment>
            <translation>[Ĝööď~~ Ĵöƀ~!!!  Ýöû~ çļéåřéď~~~ åļļ~ ƀûţ~ 6 çåřďš~~!]  </translation>
        </message>
        <message>
            <location line="+2" />
            <source>Sweet!!!  You cleared all but 7 cards!  </source>
            <extracomment>Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.</extracomment>
            <translation>[Šŵééţ~~!!!  Ýöû~ çļéåřéď~~~ åļļ~ ƀûţ~ 7 çåřďš~~!]  </translation>
        </message>
        <message>
            <location line="+2" />
            <source>Not Bad!!!  You cleared all but 8 cards!  </source>
            <extracomment>Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.</extracomment>
            <translation>[Ñöţ~ Ɓåď~!!!  Ýöû~ çļéåřéď~~~ åļļ~ ƀûţ~ 8 çåřďš~~!]  </translation>
        </message>
        <message>
            <location line="+2" />
            <source>Good!!!  You cleared all but 9 cards!  </source>
            <extracomment>Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.</extracomment>
            <translation>[Ĝööď~~!!!  Ýöû~ çļéåřéď~~~ åļļ~ ƀûţ~ 9 çåřďš~~!]  </translation>
        </message>
        <message>
            <location line="+2" />
            <source>Pretty Good!!!  You cleared all but 10 cards!  </source>
            <extracomment>Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.</extracomment>
            <translation>[Přéţţý~~ Ĝööď~~!!!  Ýöû~ çļéåřéď~~~ åļļ~ ƀûţ~ 10 çåřďš~~!]  </translation>
        </message>
        <message>
            <location line="+76" />
            <source>You have just earned a %1 bonus.</source>
            <extracomment>Follows the praise for clearing the board; %1 is the bonus in dollars.</extracomment>
            <translation>[Ýöû~ ĥåvé~~ ĵûšţ~~ éåřñéď~~ å %1 ƀöñûš~~.]</translation>
        </message>
        <message>
            <location line="+11" />
            <source>%1 Number of Different Hands (?) x %2 . . . . . . . . . . . . </source>
            <extracomment>A scoreboard line before its count: %1 is the line's mark, %2 the bonus per hand. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
            <translation>[%1 Ñûmƀéř~~ öf~ Ďîfféřéñţ~~~~ Ĥåñďš~~ (?) x %2 . . . . . .] </translation>
        </message>
        <message>
            <location line="+10" />
            <source>%1 Number of Different Hands (%2) x %3 . . . . . . . . . . . . . . . . . . . . . </source>
            <extracomment>A scoreboard line: %1 is the line's mark, %2 the number of different hands made, %3 the bonus per hand. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
            <translation>[%1 Ñûmƀéř~~ öf~ Ďîfféřéñţ~~~~ Ĥåñďš~~ (%2) x %3 . . . . . . . . . . . . . . .] </translation>
        </message>
        <message>
            <location line="+10" />
            <source>%1 Cards Removed (?) x %2 . . . . . . . . . . . . . . . . . . . . . </source>
            <extracomment>A scoreboard line before its count: %1 is the line's mark, %2 the bonus per card. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
            <translation>[%1 Çåřďš~~ Řémövéď~~~ (?) x %2 . . . . . . . . . . . . . . . . .] </translation>
        </message>
        <message>
            <location line="+9" />
            <source>%1 Cards Removed (%2) x %3 . . . . . . . . . . . . . . . . . . . </source>
            <extracomment>A scoreboard line: %1 is the line's mark, %2 the number of cards removed, %3 the bonus per card. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
            <translation>[%1 Çåřďš~~ Řémövéď~~~ (%2) x %3 . . . . . . . . . . . . . . .] </translation>
        </message>
        <message>
            <location line="+10" />
            <source>%1 Cards Removed (%2) x %3 + %4 . . . . . . . . . . . . . . . . . </source>
            <extracomment>A scoreboard line: %1 is the line's mark, %2 the number of cards removed, %3 the bonus per card, %4 the bonus for clearing the board. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
            <translation>[%1 Çåřďš~~ Řémövéď~~~ (%2) x %3 + %4 . . . . . . . . . . . . .] </translation>
        </message>
        <message>
            <location line="+9" />
            <source>%1 Timer Bonus . . . . . . . . . . . . . . . . . . . . . . . . . . . . .</source>
            <extracomment>A scoreboard line: %1 is the line's mark. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
            <translation>[%1 Ţîméř~~ Ɓöñûš~~ . . . . . . . . . . . . . . . . . . . . . . . . . .]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::Staleness</name>
        <message numerus="yes">
            <location filename="../src/shell/staleness.cpp" line="+54" />
            <source>NOTE: %1 version %2 was compiled on %3 and, therefore, is %4 days old.<byte value="xd"/><byte value="xd"/>Would you like to check for a more recent version now?</source>
            <extracomment>%1 is the program's name, %2 its version number, %3 the date it was built, %4 how many days ago that was (always 181 or more). Carriage returns break the lines.</extracomment>
            <translation>
                <numerusform>[ÑÖŢÉ~~: %1 véřšîöñ~~~ %2 ŵåš~ çömpîļéď~~~ öñ~ %3 åñď~, ţĥéřéföřé~~~~, îš~ %4 ďåýš~~ öļď~.<byte value="xd"/><byte value="xd"/>Ŵöûļď~~ ýöû~ ļîķé~~ ţö~ çĥéçķ~~ föř~ å möřé~~ řéçéñţ~~ véřšîöñ~~~ ñöŵ~?]</numerusform>
                <numerusform>[ÑÖŢÉ~~: %1 véřšîöñ~~~ %2 ŵåš~ çömpîļéď~~~ öñ~ %3 åñď~, ţĥéřéföřé~~~~, îš~ %4 ďåýš~~ öļď~.<byte value="xd"/><byte value="xd"/>Ŵöûļď~~ ýöû~ ļîķé~~ ţö~ çĥéçķ~~ föř~ å möřé~~ řéçéñţ~~ véřšîöñ~~~ ñöŵ~?]</numerusform>
            </translation>
        </message>
        <message>
            <location line="+6" />
            <source>Version Check</source>
            <translation>[Véřšîöñ~~~ Çĥéçķ~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::StatusBar</name>
        <message>
            <location filename="../src/app/status_bar.cpp" line="+24" />
            <source>Status bar</source>
            <translation>[Šţåţûš~~ ƀåř~]</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Player</source>
            <translation>[Pļåýéř~~]</translation>
        </message>
        <message>
            <location line="+7" />
            <location line="+21" />
            <source>Game score</source>
            <translation>[Ĝåmé~~ šçöřé~~]</translation>
        </message>
        <message>
            <location line="-9" />
            <source>Game:  %1</source>
            <extracomment>The game's score in the status bar; %1 is a dollar amount.</extracomment>
            <translation>[Ĝåmé~~:  %1]</translation>
        </message>
        <message>
            <location line="+8" />
            <source>Game score, entry fee reached</source>
            <translation>[Ĝåmé~~ šçöřé~~, éñţřý~~ féé~ řéåçĥéď~~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::StorageProblemReporter</name>
        <message>
            <location filename="../src/players/storage_problem_reporter.cpp" line="+23" />
            <source>You may go on playing: the game keeps your bankroll and preferences and tries to save them again at every change, but money won or lost may be gone when the game closes before the folder takes it.</source>
            <translation>[Ýöû~ måý~ ĝö~ öñ~ pļåýîñĝ~~~: ţĥé~ ĝåmé~~ ķéépš~~ ýöûř~~ ƀåñķřöļļ~~~ åñď~ přéféřéñçéš~~~~ åñď~ ţřîéš~~ ţö~ šåvé~~ ţĥém~~ åĝåîñ~~ åţ~ évéřý~~ çĥåñĝé~~, ƀûţ~ möñéý~~ ŵöñ~ öř~ ļöšţ~~ måý~ ƀé~ ĝöñé~~ ŵĥéñ~~ ţĥé~ ĝåmé~~ çļöšéš~~ ƀéföřé~~ ţĥé~ föļďéř~~ ţåķéš~~ îţ~.]</translation>
        </message>
        <message>
            <location line="+6" />
            <source>You may go on playing: the game keeps the high scores and tries to save them again at every change, but a new high score may be gone when the game closes before the folder takes it.</source>
            <translation>[Ýöû~ måý~ ĝö~ öñ~ pļåýîñĝ~~~: ţĥé~ ĝåmé~~ ķéépš~~ ţĥé~ ĥîĝĥ~~ šçöřéš~~ åñď~ ţřîéš~~ ţö~ šåvé~~ ţĥém~~ åĝåîñ~~ åţ~ évéřý~~ çĥåñĝé~~, ƀûţ~ å ñéŵ~ ĥîĝĥ~~ šçöřé~~ måý~ ƀé~ ĝöñé~~ ŵĥéñ~~ ţĥé~ ĝåmé~~ çļöšéš~~ ƀéföřé~~ ţĥé~ föļďéř~~ ţåķéš~~ îţ~.]</translation>
        </message>
        <message>
            <location line="+22" />
            <source>Zandrel cannot keep its data in the folder<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reason: %2 (%3).</source>
            <extracomment>%1 is a folder's path, %2 why the system refused (a sentence of its own, no full stop), %3 the file's name. Carriage returns break the lines.</extracomment>
            <translation>[Žåñďřéļ~~~ çåññöţ~~ ķéép~~ îţš~ ďåţå~~ îñ~ ţĥé~ föļďéř~~<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Řéåšöñ~~: %2 (%3).]</translation>
        </message>
        <message>
            <location line="+10" />
            <source>The players file could not be read, so no player is listed.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reason: %2.<byte value="xd"/><byte value="xd"/>The file is left exactly as it is: the game does not write over it. Move it away or mend it, then start the game again to see its players.</source>
            <extracomment>%1 is the players file's path, %2 why the system refused (no full stop of its own). Carriage returns break the lines.</extracomment>
            <translation>[Ţĥé~ pļåýéřš~~~ fîļé~~ çöûļď~~ ñöţ~ ƀé~ řéåď~~, šö~ ñö~ pļåýéř~~ îš~ ļîšţéď~~.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Řéåšöñ~~: %2.<byte value="xd"/><byte value="xd"/>Ţĥé~ fîļé~~ îš~ ļéfţ~~ éxåçţļý~~~ åš~ îţ~ îš~: ţĥé~ ĝåmé~~ ďöéš~~ ñöţ~ ŵřîţé~~ övéř~~ îţ~. Mövé~~ îţ~ åŵåý~~ öř~ méñď~~ îţ~, ţĥéñ~~ šţåřţ~~ ţĥé~ ĝåmé~~ åĝåîñ~~ ţö~ šéé~ îţš~ pļåýéřš~~~.]</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Players Not Read</source>
            <translation>[Pļåýéřš~~~ Ñöţ~ Řéåď~~]</translation>
        </message>
        <message>
            <location line="+8" />
            <source>The high scores file could not be read, so no high score is listed.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reason: %2.<byte value="xd"/><byte value="xd"/>The file is left exactly as it is: the game does not write over it, and no score enters it. Move it away or mend it, then start the game again to see its high scores.</source>
            <extracomment>%1 is the top ten file's path, %2 why the system refused (no full stop of its own). Carriage returns break the lines.</extracomment>
            <translation>[Ţĥé~ ĥîĝĥ~~ šçöřéš~~ fîļé~~ çöûļď~~ ñöţ~ ƀé~ řéåď~~, šö~ ñö~ ĥîĝĥ~~ šçöřé~~ îš~ ļîšţéď~~.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Řéåšöñ~~: %2.<byte value="xd"/><byte value="xd"/>Ţĥé~ fîļé~~ îš~ ļéfţ~~ éxåçţļý~~~ åš~ îţ~ îš~: ţĥé~ ĝåmé~~ ďöéš~~ ñöţ~ ŵřîţé~~ övéř~~ îţ~, åñď~ ñö~ šçöřé~~ éñţéřš~~ îţ~. Mövé~~ îţ~ åŵåý~~ öř~ méñď~~ îţ~, ţĥéñ~~ šţåřţ~~ ţĥé~ ĝåmé~~ åĝåîñ~~ ţö~ šéé~ îţš~ ĥîĝĥ~~ šçöřéš~~.]</translation>
        </message>
        <message>
            <location line="+6" />
            <source>High Scores Not Read</source>
            <translation>[Ĥîĝĥ~~ Šçöřéš~~ Ñöţ~ Řéåď~~]</translation>
        </message>
        <message numerus="yes">
            <location line="+36" />
            <source>Part of the players file cannot be read as players, so it is set aside and not listed.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Lines set aside: %n<byte value="xd"/>Line numbers: %2<byte value="xd"/><byte value="xd"/>What is set aside stays in the file exactly as it is: the game does not write over it. Mend it or move it away, then start the game again to see its players.</source>
            <extracomment>%n is how many lines were set aside, %1 the players file's path, %2 the numbers of those lines in the file, such as "3, 7". Carriage returns break the lines.</extracomment>
            <translation>
                <numerusform>[Påřţ~~ öf~ ţĥé~ pļåýéřš~~~ fîļé~~ çåññöţ~~ ƀé~ řéåď~~ åš~ pļåýéřš~~~, šö~ îţ~ îš~ šéţ~ åšîďé~~ åñď~ ñöţ~ ļîšţéď~~.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Ļîñéš~~ šéţ~ åšîďé~~: %n<byte value="xd"/>Ļîñé~~ ñûmƀéřš~~~: %2<byte value="xd"/><byte value="xd"/>Ŵĥåţ~~ îš~ šéţ~ åšîďé~~ šţåýš~~ îñ~ ţĥé~ fîļé~~ éxåçţļý~~~ åš~ îţ~ îš~: ţĥé~ ĝåmé~~ ďöéš~~ ñöţ~ ŵřîţé~~ övéř~~ îţ~. Méñď~~ îţ~ öř~ mövé~~ îţ~ åŵåý~~, ţĥéñ~~ šţåřţ~~ ţĥé~ ĝåmé~~ åĝåîñ~~ ţö~ šéé~ îţš~ pļåýéřš~~~.]</numerusform>
                <numerusform>[Påřţ~~ öf~ ţĥé~ pļåýéřš~~~ fîļé~~ çåññöţ~~ ƀé~ řéåď~~ åš~ pļåýéřš~~~, šö~ îţ~ îš~ šéţ~ åšîďé~~ åñď~ ñöţ~ ļîšţéď~~.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Ļîñéš~~ šéţ~ åšîďé~~: %n<byte value="xd"/>Ļîñé~~ ñûmƀéřš~~~: %2<byte value="xd"/><byte value="xd"/>Ŵĥåţ~~ îš~ šéţ~ åšîďé~~ šţåýš~~ îñ~ ţĥé~ fîļé~~ éxåçţļý~~~ åš~ îţ~ îš~: ţĥé~ ĝåmé~~ ďöéš~~ ñöţ~ ŵřîţé~~ övéř~~ îţ~. Méñď~~ îţ~ öř~ mövé~~ îţ~ åŵåý~~, ţĥéñ~~ šţåřţ~~ ţĥé~ ĝåmé~~ åĝåîñ~~ ţö~ šéé~ îţš~ pļåýéřš~~~.]</numerusform>
            </translation>
        </message>
        <message>
            <location line="+7" />
            <source>Players Set Aside</source>
            <translation>[Pļåýéřš~~~ Šéţ~ Åšîďé~~]</translation>
        </message>
        <message>
            <location line="+73" />
            <source>Game Data Not Saved</source>
            <translation>[Ĝåmé~~ Ďåţå~~ Ñöţ~ Šåvéď~~]</translation>
        </message>
        <message>
            <location line="-162" />
            <source>You may go on playing: your bankroll and the high scores are kept as ever. The game tries again at every change to enter the games just played into your history, but they may be missing from it when the game closes before the database takes them.</source>
            <translation>[Ýöû~ måý~ ĝö~ öñ~ pļåýîñĝ~~~: ýöûř~~ ƀåñķřöļļ~~~ åñď~ ţĥé~ ĥîĝĥ~~ šçöřéš~~ åřé~ ķépţ~~ åš~ évéř~~. Ţĥé~ ĝåmé~~ ţřîéš~~ åĝåîñ~~ åţ~ évéřý~~ çĥåñĝé~~ ţö~ éñţéř~~ ţĥé~ ĝåméš~~ ĵûšţ~~ pļåýéď~~ îñţö~~ ýöûř~~ ĥîšţöřý~~~, ƀûţ~ ţĥéý~~ måý~ ƀé~ mîššîñĝ~~~ fřöm~~ îţ~ ŵĥéñ~~ ţĥé~ ĝåmé~~ çļöšéš~~ ƀéföřé~~ ţĥé~ ďåţåƀåšé~~~ ţåķéš~~ ţĥém~~.]</translation>
        </message>
        <message>
            <location line="+56" />
            <source>The history of your games could not be read: the database is damaged or not one of this game's.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>It is set aside exactly as it was, under<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>and a new history begins with the next game. The players and their bankrolls are not touched.</source>
            <extracomment>%1 is the history database's path, %2 the path it was moved to. Carriage returns break the lines.</extracomment>
            <translation>[Ţĥé~ ĥîšţöřý~~~ öf~ ýöûř~~ ĝåméš~~ çöûļď~~ ñöţ~ ƀé~ řéåď~~: ţĥé~ ďåţåƀåšé~~~ îš~ ďåmåĝéď~~~ öř~ ñöţ~ öñé~ öf~ ţĥîš~~ ĝåmé~~'š.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Îţ~ îš~ šéţ~ åšîďé~~ éxåçţļý~~~ åš~ îţ~ ŵåš~, ûñďéř~~<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>åñď~ å ñéŵ~ ĥîšţöřý~~~ ƀéĝîñš~~ ŵîţĥ~~ ţĥé~ ñéxţ~~ ĝåmé~~. Ţĥé~ pļåýéřš~~~ åñď~ ţĥéîř~~ ƀåñķřöļļš~~~~ åřé~ ñöţ~ ţöûçĥéď~~~.]</translation>
        </message>
        <message>
            <location line="+7" />
            <source>History Set Aside</source>
            <translation>[Ĥîšţöřý~~~ Šéţ~ Åšîďé~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::Toolbar</name>
        <message>
            <location filename="../src/app/toolbar.cpp" line="+26" />
            <source>High Scores</source>
            <translation>[Ĥîĝĥ~~ Šçöřéš~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Player List</source>
            <translation>[Pļåýéř~~ Ļîšţ~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Undo Last Move</source>
            <translation>[Ûñďö~~ Ļåšţ~~ Mövé~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Game Stats</source>
            <translation>[Ĝåmé~~ Šţåţš~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Hint</source>
            <translation>[Ĥîñţ~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Help</source>
            <translation>[Ĥéļp~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>New Game</source>
            <translation>[Ñéŵ~ Ĝåmé~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Pause Game</source>
            <translation>[Påûšé~~ Ĝåmé~~]</translation>
        </message>
        <message>
            <location line="+24" />
            <source>Toolbar</source>
            <translation>[Ţööļƀåř~~~]</translation>
        </message>
        <message>
            <location line="+22" />
            <source>Use &amp;Sound Effects</source>
            <translation>[Ûšé~ &amp;Söûñď~~ Éfféçţš~~~]</translation>
        </message>
        <message>
            <location line="+25" />
            <source> High Scores </source>
            <extracomment>The captions that show over the toolbar's buttons; the blanks keep them off the caption's edges.</extracomment>
            <translation> [Ĥîĝĥ~~ Šçöřéš~~] </translation>
        </message>
        <message>
            <location line="+1" />
            <source> Player List </source>
            <translation> [Pļåýéř~~ Ļîšţ~~] </translation>
        </message>
        <message>
            <location line="+1" />
            <source> Undo Last Move </source>
            <translation> [Ûñďö~~ Ļåšţ~~ Mövé~~] </translation>
        </message>
        <message>
            <location line="+1" />
            <source> Game Stats </source>
            <translation> [Ĝåmé~~ Šţåţš~~] </translation>
        </message>
        <message>
            <location line="+1" />
            <source> Hint </source>
            <translation> [Ĥîñţ~~] </translation>
        </message>
        <message>
            <location line="+1" />
            <source> Help </source>
            <translation> [Ĥéļp~~] </translation>
        </message>
        <message>
            <location line="+2" />
            <source> Pause Game </source>
            <translation> [Påûšé~~ Ĝåmé~~] </translation>
        </message>
        <message>
            <location line="+2" />
            <source> Restart Game</source>
            <translation> [Řéšţåřţ~~~ Ĝåmé~~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source> Start New Game</source>
            <translation> [Šţåřţ~~ Ñéŵ~ Ĝåmé~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::TopTenSaves</name>
        <message>
            <location filename="../src/scoring/top_ten_saves.cpp" line="+31" />
            <source>The high scores were not reset: the game does not write over a high scores file it could not read.</source>
            <translation>[Ţĥé~ ĥîĝĥ~~ šçöřéš~~ ŵéřé~~ ñöţ~ řéšéţ~~: ţĥé~ ĝåmé~~ ďöéš~~ ñöţ~ ŵřîţé~~ övéř~~ å ĥîĝĥ~~ šçöřéš~~ fîļé~~ îţ~ çöûļď~~ ñöţ~ řéåď~~.]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>High Scores Not Reset</source>
            <translation>[Ĥîĝĥ~~ Šçöřéš~~ Ñöţ~ Řéšéţ~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::TopTenStartup</name>
        <message>
            <location filename="../src/scoring/top_ten_startup.cpp" line="+67" />
            <source>The Top Ten High Scores have not been added to in over 15 days.  Would you like to clear them now?</source>
            <translation>[Ţĥé~ Ţöp~ Ţéñ~ Ĥîĝĥ~~ Šçöřéš~~ ĥåvé~~ ñöţ~ ƀééñ~~ åďďéď~~ ţö~ îñ~ övéř~~ 15 ďåýš~~.  Ŵöûļď~~ ýöû~ ļîķé~~ ţö~ çļéåř~~ ţĥém~~ ñöŵ~?]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Clear High Scores?</source>
            <translation>[Çļéåř~~ Ĥîĝĥ~~ Šçöřéš~~?]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::UpdateCheck</name>
        <message>
            <location filename="../src/shell/update_check.cpp" line="+20" />
            <source>ERROR: Although some updates may exist, you must be logged in as an 'Administrator' of this system to make any updates.  Please log in as a system 'Administrator' and try again.  </source>
            <extracomment>Keep the two blanks at the end.</extracomment>
            <translation>[ÉŘŘÖŘ~~: Åļţĥöûĝĥ~~~ šömé~~ ûpďåţéš~~~ måý~ éxîšţ~~, ýöû~ mûšţ~~ ƀé~ ļöĝĝéď~~ îñ~ åš~ åñ~ 'Åďmîñîšţřåţöř~~~~~' öf~ ţĥîš~~ šýšţém~~ ţö~ måķé~~ åñý~ ûpďåţéš~~~.  Pļéåšé~~ ļöĝ~ îñ~ åš~ å šýšţém~~ 'Åďmîñîšţřåţöř~~~~~' åñď~ ţřý~ åĝåîñ~~.]  </translation>
        </message>
        <message>
            <location line="+4" />
            <source>Administrator Privileges Error</source>
            <translation>[Åďmîñîšţřåţöř~~~~~ Přîvîļéĝéš~~~~ Éřřöř~~]</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Your web browser should be pointing to information showing the most recent updates.  If there is a later version of the program with updates or new features that you would like, you are encouraged to download and install that version before continuing.<byte value="xd"/><byte value="xd"/>Select 'Yes' if you are satisfied with the version you have and wish to continue now.  Select 'No' if you do not have the latest version and wish to download and install the latest version before your continue.</source>
            <extracomment>Follows the line "You currently have (program) version (number)". 'Yes' and 'No' name the message's buttons: use the names the buttons have in the language. Carriage returns break the lines.</extracomment>
            <translation>[Ýöûř~~ ŵéƀ~ ƀřöŵšéř~~~ šĥöûļď~~ ƀé~ pöîñţîñĝ~~~ ţö~ îñföřmåţîöñ~~~~ šĥöŵîñĝ~~~ ţĥé~ möšţ~~ řéçéñţ~~ ûpďåţéš~~~.  Îf~ ţĥéřé~~ îš~ å ļåţéř~~ véřšîöñ~~~ öf~ ţĥé~ přöĝřåm~~~ ŵîţĥ~~ ûpďåţéš~~~ öř~ ñéŵ~ féåţûřéš~~~ ţĥåţ~~ ýöû~ ŵöûļď~~ ļîķé~~, ýöû~ åřé~ éñçöûřåĝéď~~~~ ţö~ ďöŵñļöåď~~~ åñď~ îñšţåļļ~~~ ţĥåţ~~ véřšîöñ~~~ ƀéföřé~~ çöñţîñûîñĝ~~~~.<byte value="xd"/><byte value="xd"/>Šéļéçţ~~ 'Ýéš~' îf~ ýöû~ åřé~ šåţîšfîéď~~~~ ŵîţĥ~~ ţĥé~ véřšîöñ~~~ ýöû~ ĥåvé~~ åñď~ ŵîšĥ~~ ţö~ çöñţîñûé~~~ ñöŵ~.  Šéļéçţ~~ 'Ñö~' îf~ ýöû~ ďö~ ñöţ~ ĥåvé~~ ţĥé~ ļåţéšţ~~ véřšîöñ~~~ åñď~ ŵîšĥ~~ ţö~ ďöŵñļöåď~~~ åñď~ îñšţåļļ~~~ ţĥé~ ļåţéšţ~~ véřšîöñ~~~ ƀéföřé~~ ýöûř~~ çöñţîñûé~~~.]</translation>
        </message>
        <message>
            <location line="+10" />
            <source>Version Check</source>
            <translation>[Véřšîöñ~~~ Çĥéçķ~~]</translation>
        </message>
        <message>
            <location line="+7" />
            <source>An error occured trying to launch your web browser.  This problem is likely because your system does not have a default web browser set up, or you are not connected to the Internet.  It is recommended you try to correct the problem and then try again.  Otherwise, you will need to manually launch your browser and/or connect to the Internet and then go to %1</source>
            <extracomment>%1 is the address of the page of the game's releases.</extracomment>
            <translation>[Åñ~ éřřöř~~ öççûřéď~~~ ţřýîñĝ~~ ţö~ ļåûñçĥ~~ ýöûř~~ ŵéƀ~ ƀřöŵšéř~~~.  Ţĥîš~~ přöƀļém~~~ îš~ ļîķéļý~~ ƀéçåûšé~~~ ýöûř~~ šýšţém~~ ďöéš~~ ñöţ~ ĥåvé~~ å ďéfåûļţ~~~ ŵéƀ~ ƀřöŵšéř~~~ šéţ~ ûp~, öř~ ýöû~ åřé~ ñöţ~ çöññéçţéď~~~~ ţö~ ţĥé~ Îñţéřñéţ~~~.  Îţ~ îš~ řéçömméñďéď~~~~ ýöû~ ţřý~ ţö~ çöřřéçţ~~~ ţĥé~ přöƀļém~~~ åñď~ ţĥéñ~~ ţřý~ åĝåîñ~~.  Öţĥéřŵîšé~~~~, ýöû~ ŵîļļ~~ ñééď~~ ţö~ måñûåļļý~~~ ļåûñçĥ~~ ýöûř~~ ƀřöŵšéř~~~ åñď~/öř~ çöññéçţ~~~ ţö~ ţĥé~ Îñţéřñéţ~~~ åñď~ ţĥéñ~~ ĝö~ ţö~ %1]</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Error Launching Browser</source>
            <translation>[Éřřöř~~ Ļåûñçĥîñĝ~~~~ Ɓřöŵšéř~~~]</translation>
        </message>
        <message>
            <location line="+55" />
            <source>You current have %1 version %2</source>
            <extracomment>Opens the message that follows a check for updates from the menu: %1 is the program's name, %2 its version number. Means the same as "You currently have %1 version %2".</extracomment>
            <translation>[Ýöû~ çûřřéñţ~~~ ĥåvé~~ %1 véřšîöñ~~~ %2]</translation>
        </message>
        <message>
            <location line="+10" />
            <source>You currently have %1 version %2</source>
            <extracomment>Opens the message that follows a check for updates offered at start: %1 is the program's name, %2 its version number.</extracomment>
            <translation>[Ýöû~ çûřřéñţļý~~~~ ĥåvé~~ %1 véřšîöñ~~~ %2]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::ViewMenu</name>
        <message>
            <location filename="../src/app/game_menus.cpp" line="-17" />
            <source>Current Game &amp;Stats</source>
            <translation>[Çûřřéñţ~~~ Ĝåmé~~ &amp;Sţåţš~~]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>&amp;Hint</source>
            <translation>[&amp;Hîñţ~]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>&amp;Player List</source>
            <translation>[&amp;Pļåýéř~~ Ļîšţ~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>&amp;Top Ten Scores</source>
            <translation>[&amp;Töp~ Ţéñ~ Šçöřéš~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>H&amp;istory of Your Games...</source>
            <translation>[Ĥ&amp;išţöřý~~ öf~ Ýöûř~~ Ĝåméš~~...]</translation>
        </message>
        <message>
            <location filename="../src/app/full_screen_command.cpp" line="+14" />
            <source>&amp;Full Screen</source>
            <translation>[&amp;Fûļļ~ Šçřééñ~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::frmAbout</name>
        <message>
            <location filename="../src/shell/qt/about_window.cpp" line="+51" />
            <source>About %1</source>
            <extracomment>The window's title; %1 is the program's name.</extracomment>
            <translation>[Åƀöûţ~~ %1]</translation>
        </message>
        <message>
            <location line="+32" />
            <source>Solitaire played with poker hands.</source>
            <translation>[Šöļîţåîřé~~~~ pļåýéď~~ ŵîţĥ~~ pöķéř~~ ĥåñďš~~.]</translation>
        </message>
        <message>
            <location line="+13" />
            <source>&amp;OK</source>
            <extracomment>A button of the About window, whose two buttons' access keys differ from each other.</extracomment>
            <translation>[&amp;OĶ]</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Check for &amp;Updates Online ...</source>
            <translation>[Çĥéçķ~~ föř~ &amp;Upďåţéš~~ Öñļîñé~~ ...]</translation>
        </message>
        <message>
            <location line="+59" />
            <source>Version %1</source>
            <extracomment>%1 is the program's version number.</extracomment>
            <translation>[Véřšîöñ~~~ %1]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::frmAddPlayer</name>
        <message>
            <location filename="../src/players/qt/add_player_dialog.cpp" line="+68" />
            <source>“%1”</source>
            <extracomment>A character refused in a name, quoted as the language quotes; %1 is the character.</extracomment>
            <translation>[“%1”]</translation>
        </message>
        <message>
            <location line="+18" />
            <source>Add Player's Name</source>
            <translation>[Åďď~ Pļåýéř~~'š Ñåmé~~]</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Type the new player's name:</source>
            <translation>[Ţýpé~~ ţĥé~ ñéŵ~ pļåýéř~~'š ñåmé~~:]</translation>
        </message>
        <message>
            <location line="+38" />
            <source>&amp;Ok</source>
            <translation>[&amp;Oķ]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>&amp;Cancel</source>
            <translation>[&amp;Cåñçéļ~~]</translation>
        </message>
        <message>
            <location line="+38" />
            <source>Not allowed in a name: %1</source>
            <translation>[Ñöţ~ åļļöŵéď~~~ îñ~ å ñåmé~~: %1]</translation>
        </message>
        <message>
            <location line="+7" />
            <source>Player names can use the letters, digits and signs of Western European languages.</source>
            <translation>[Pļåýéř~~ ñåméš~~ çåñ~ ûšé~ ţĥé~ ļéţţéřš~~~, ďîĝîţš~~ åñď~ šîĝñš~~ öf~ Ŵéšţéřñ~~~ Éûřöpéåñ~~~ ļåñĝûåĝéš~~~~.]</translation>
        </message>
        <message>
            <location line="+45" />
            <source>A player by the name of  %1 already exists.</source>
            <extracomment>%1 is the player's name.</extracomment>
            <translation>[Å pļåýéř~~ ƀý~ ţĥé~ ñåmé~~ öf~  %1 åļřéåďý~~~ éxîšţš~~.]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Player Name Already Exists</source>
            <translation>[Pļåýéř~~ Ñåmé~~ Åļřéåďý~~~ Éxîšţš~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::frmExample</name>
        <message>
            <location filename="../src/shell/qt/example_window.cpp" line="+33" />
            <source>Example</source>
            <translation>[Éxåmpļé~~~]</translation>
        </message>
        <message>
            <location line="+20" />
            <source>In the above example, you would LEFT click once on each of the 10's, then RIGHT click to make the play.  The 10's will be removed, and the cards above them will drop down to fill in the holes.</source>
            <extracomment>Under a picture of the board with two tens marked.</extracomment>
            <translation>[Îñ~ ţĥé~ åƀövé~~ éxåmpļé~~~, ýöû~ ŵöûļď~~ ĻÉFŢ~~ çļîçķ~~ öñçé~~ öñ~ éåçĥ~~ öf~ ţĥé~ 10'š, ţĥéñ~~ ŘÎĜĤŢ~~ çļîçķ~~ ţö~ måķé~~ ţĥé~ pļåý~~.  Ţĥé~ 10'š ŵîļļ~~ ƀé~ řémövéď~~~, åñď~ ţĥé~ çåřďš~~ åƀövé~~ ţĥém~~ ŵîļļ~~ ďřöp~~ ďöŵñ~~ ţö~ fîļļ~~ îñ~ ţĥé~ ĥöļéš~~.]</translation>
        </message>
        <message>
            <location line="+20" />
            <source>&amp;Close</source>
            <translation>[&amp;Cļöšé~~]</translation>
        </message>
        <message>
            <location line="+19" />
            <source>This is only a picture to provide an example.</source>
            <translation>[Ţĥîš~~ îš~ öñļý~~ å pîçţûřé~~~ ţö~ přövîďé~~~ åñ~ éxåmpļé~~~.]</translation>
        </message>
        <message>
            <location line="-31" />
            <source>With the keyboard, you would move the frame onto each of the 10's with the arrow keys and press Space on each, then press Enter to make the play.</source>
            <translation>[Ŵîţĥ~~ ţĥé~ ķéýƀöåřď~~~, ýöû~ ŵöûļď~~ mövé~~ ţĥé~ fřåmé~~ öñţö~~ éåçĥ~~ öf~ ţĥé~ 10'š ŵîţĥ~~ ţĥé~ åřřöŵ~~ ķéýš~~ åñď~ přéšš~~ Špåçé~~ öñ~ éåçĥ~~, ţĥéñ~~ přéšš~~ Éñţéř~~ ţö~ måķé~~ ţĥé~ pļåý~~.]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::frmInstructions</name>
        <message>
            <location filename="../src/shell/qt/instructions_window.cpp" line="+92" />
            <source>Instructions (Quick Start)</source>
            <translation>[Îñšţřûçţîöñš~~~~~ (Qûîçķ~~ Šţåřţ~~)]</translation>
        </message>
        <message>
            <location line="+22" />
            <source>Do &amp;not show these instructions again at startup for %1</source>
            <extracomment>%1 is the player's name. The window's two controls' access keys differ from each other.</extracomment>
            <translation>[Ďö~ &amp;nöţ~ šĥöŵ~~ ţĥéšé~~ îñšţřûçţîöñš~~~~~ åĝåîñ~~ åţ~ šţåřţûp~~~ föř~ %1]</translation>
        </message>
        <message>
            <location line="+13" />
            <source>The object of the game is to identify poker hands within the deck of cards that has been dealt and evenly spread out face up.  Once a poker hand has been marked to play, the cards that make up the hand are removed, points are awarded, and any cards above them fall down to take their place.  If all the cards in a column are removed, the columns will shift to close the gap.</source>
            <translation>[Ţĥé~ öƀĵéçţ~~ öf~ ţĥé~ ĝåmé~~ îš~ ţö~ îďéñţîfý~~~ pöķéř~~ ĥåñďš~~ ŵîţĥîñ~~ ţĥé~ ďéçķ~~ öf~ çåřďš~~ ţĥåţ~~ ĥåš~ ƀééñ~~ ďéåļţ~~ åñď~ évéñļý~~ špřéåď~~ öûţ~ fåçé~~ ûp~.  Öñçé~~ å pöķéř~~ ĥåñď~~ ĥåš~ ƀééñ~~ måřķéď~~ ţö~ pļåý~~, ţĥé~ çåřďš~~ ţĥåţ~~ måķé~~ ûp~ ţĥé~ ĥåñď~~ åřé~ řémövéď~~~, pöîñţš~~ åřé~ åŵåřďéď~~~, åñď~ åñý~ çåřďš~~ åƀövé~~ ţĥém~~ fåļļ~~ ďöŵñ~~ ţö~ ţåķé~~ ţĥéîř~~ pļåçé~~.  Îf~ åļļ~ ţĥé~ çåřďš~~ îñ~ å çöļûmñ~~ åřé~ řémövéď~~~, ţĥé~ çöļûmñš~~~ ŵîļļ~~ šĥîfţ~~ ţö~ çļöšé~~ ţĥé~ ĝåp~.]</translation>
        </message>
        <message>
            <location line="+14" />
            <source>Click here to view the example screen (again).</source>
            <translation>[Çļîçķ~~ ĥéřé~~ ţö~ vîéŵ~~ ţĥé~ éxåmpļé~~~ šçřééñ~~ (åĝåîñ~~).]</translation>
        </message>
        <message>
            <location line="+8" />
            <source>Never give up!!!  The game isn't over until there are no valid moves remaining -- and the computer will conveniently let you know if that has happened.  If you really get stuck, there are clever hints available from the "View" pull-down menu or on the tool bar (or just press Ctrl-H).</source>
            <extracomment>"View" names the game's View menu, and Ctrl-H the key that asks for a hint.</extracomment>
            <translation>[Ñévéř~~ ĝîvé~~ ûp~!!!  Ţĥé~ ĝåmé~~ îšñ~'ţ övéř~~ ûñţîļ~~ ţĥéřé~~ åřé~ ñö~ våļîď~~ mövéš~~ řémåîñîñĝ~~~~ -- åñď~ ţĥé~ çömpûţéř~~~ ŵîļļ~~ çöñvéñîéñţļý~~~~~ ļéţ~ ýöû~ ķñöŵ~~ îf~ ţĥåţ~~ ĥåš~ ĥåppéñéď~~~.  Îf~ ýöû~ řéåļļý~~ ĝéţ~ šţûçķ~~, ţĥéřé~~ åřé~ çļévéř~~ ĥîñţš~~ åvåîļåƀļé~~~~ fřöm~~ ţĥé~ "Vîéŵ~~" pûļļ~~-ďöŵñ~~ méñû~~ öř~ öñ~ ţĥé~ ţööļ~~ ƀåř~ (öř~ ĵûšţ~~ přéšš~~ Çţřļ~~-Ĥ).]</translation>
        </message>
        <message>
            <location line="+7" />
            <source>Click here to read additional tips in the Help System ...</source>
            <translation>[Çļîçķ~~ ĥéřé~~ ţö~ řéåď~~ åďďîţîöñåļ~~~~ ţîpš~~ îñ~ ţĥé~ Ĥéļp~~ Šýšţém~~ ...]</translation>
        </message>
        <message>
            <location line="+12" />
            <source>&amp;Close</source>
            <translation>[&amp;Cļöšé~~]</translation>
        </message>
        <message>
            <location line="-32" />
            <source>With the keyboard, the arrow keys move a frame from card to card, Space marks or unmarks the framed card and Enter plays the marked cards; S reads the score, M the marked cards and C the framed column.</source>
            <translation>[Ŵîţĥ~~ ţĥé~ ķéýƀöåřď~~~, ţĥé~ åřřöŵ~~ ķéýš~~ mövé~~ å fřåmé~~ fřöm~~ çåřď~~ ţö~ çåřď~~, Špåçé~~ måřķš~~ öř~ ûñmåřķš~~~ ţĥé~ fřåméď~~ çåřď~~ åñď~ Éñţéř~~ pļåýš~~ ţĥé~ måřķéď~~ çåřďš~~; Š řéåďš~~ ţĥé~ šçöřé~~, M ţĥé~ måřķéď~~ çåřďš~~ åñď~ Ç ţĥé~ fřåméď~~ çöļûmñ~~.]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::frmPlayerList</name>
        <message>
            <location filename="../src/players/qt/player_list_window.cpp" line="-63" />
            <source>Player List: choose who plays</source>
            <translation>[Pļåýéř~~ Ļîšţ~~: çĥööšé~~ ŵĥö~ pļåýš~~]</translation>
        </message>
        <message>
            <location line="+94" />
            <source>%1 Player List</source>
            <extracomment>The window's heading; %1 is the program's name.</extracomment>
            <translation>[%1 Pļåýéř~~ Ļîšţ~~]</translation>
        </message>
        <message>
            <location line="+51" />
            <source>Player Name:</source>
            <translation>[Pļåýéř~~ Ñåmé~~:]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Bankroll:</source>
            <translation>[Ɓåñķřöļļ~~~:]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Average Score:</source>
            <translation>[Åvéřåĝé~~~ Šçöřé~~:]</translation>
        </message>
        <message>
            <location line="+16" />
            <source>&amp;Close Window</source>
            <translation>[&amp;Cļöšé~~ Ŵîñďöŵ~~]</translation>
        </message>
        <message>
            <location line="+63" />
            <source>GAME IN PROGRESS: The following is a list of players and their current scores.  Please note, however, that you may not change players while a game is in progress.</source>
            <translation>[ĜÅMÉ~~ ÎÑ~ PŘÖĜŘÉŠŠ~~~: Ţĥé~ föļļöŵîñĝ~~~~ îš~ å ļîšţ~~ öf~ pļåýéřš~~~ åñď~ ţĥéîř~~ çûřřéñţ~~~ šçöřéš~~.  Pļéåšé~~ ñöţé~~, ĥöŵévéř~~~, ţĥåţ~~ ýöû~ måý~ ñöţ~ çĥåñĝé~~ pļåýéřš~~~ ŵĥîļé~~ å ĝåmé~~ îš~ îñ~ přöĝřéšš~~~.]</translation>
        </message>
        <message>
            <location line="+8" />
            <source>To select a player and begin the game, highlight the player's name and press Enter on your keyboard, or doublclick the player's name.  Use the &amp;File pull-down menu above to add or delete players from the list.</source>
            <extracomment>"&amp;File" names the File menu of this window, its access key underlined as the menu's is.</extracomment>
            <translation>[Ţö~ šéļéçţ~~ å pļåýéř~~ åñď~ ƀéĝîñ~~ ţĥé~ ĝåmé~~, ĥîĝĥļîĝĥţ~~~~ ţĥé~ pļåýéř~~'š ñåmé~~ åñď~ přéšš~~ Éñţéř~~ öñ~ ýöûř~~ ķéýƀöåřď~~~, öř~ ďöûƀļçļîçķ~~~~ ţĥé~ pļåýéř~~'š ñåmé~~.  Ûšé~ ţĥé~ &amp;Fîļé~ pûļļ~~-ďöŵñ~~ méñû~~ åƀövé~~ ţö~ åďď~ öř~ ďéļéţé~~ pļåýéřš~~~ fřöm~~ ţĥé~ ļîšţ~~.]</translation>
        </message>
        <message>
            <location line="+81" />
            <source>You may not change players while a game is in progress.  Select the "Close Window" option when you are ready to return to the game.</source>
            <extracomment>"Close Window" names this window's button.</extracomment>
            <translation>[Ýöû~ måý~ ñöţ~ çĥåñĝé~~ pļåýéřš~~~ ŵĥîļé~~ å ĝåmé~~ îš~ îñ~ přöĝřéšš~~~.  Šéļéçţ~~ ţĥé~ "Çļöšé~~ Ŵîñďöŵ~~" öpţîöñ~~ ŵĥéñ~~ ýöû~ åřé~ řéåďý~~ ţö~ řéţûřñ~~ ţö~ ţĥé~ ĝåmé~~.]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>GAME IN PROGRESS</source>
            <translation>[ĜÅMÉ~~ ÎÑ~ PŘÖĜŘÉŠŠ~~~]</translation>
        </message>
        <message>
            <location line="+11" />
            <source>Please select a player from the list, or add a new one using the "File" pull-down menu.</source>
            <extracomment>"File" names this window's File menu.</extracomment>
            <translation>[Pļéåšé~~ šéļéçţ~~ å pļåýéř~~ fřöm~~ ţĥé~ ļîšţ~~, öř~ åďď~ å ñéŵ~ öñé~ ûšîñĝ~~ ţĥé~ "Fîļé~~" pûļļ~~-ďöŵñ~~ méñû~~.]</translation>
        </message>
        <message>
            <location line="+3" />
            <location line="+38" />
            <location line="+31" />
            <source>No Player Selected</source>
            <translation>[Ñö~ Pļåýéř~~ Šéļéçţéď~~~]</translation>
        </message>
        <message>
            <location line="-44" />
            <source>The new player %1 could not be added.</source>
            <extracomment>%1 is the player's name.</extracomment>
            <translation>[Ţĥé~ ñéŵ~ pļåýéř~~ %1 çöûļď~~ ñöţ~ ƀé~ åďďéď~~.]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Player Not Added</source>
            <translation>[Pļåýéř~~ Ñöţ~ Åďďéď~~]</translation>
        </message>
        <message>
            <location line="+11" />
            <source>Please select a player from the list.</source>
            <translation>[Pļéåšé~~ šéļéçţ~~ å pļåýéř~~ fřöm~~ ţĥé~ ļîšţ~~.]</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Delete %1 and his/her bankroll of %2 now?</source>
            <extracomment>%1 is the player's name, %2 the player's bankroll in dollars.</extracomment>
            <translation>[Ďéļéţé~~ %1 åñď~ ĥîš~/ĥéř~ ƀåñķřöļļ~~~ öf~ %2 ñöŵ~?]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Delete Player?</source>
            <translation>[Ďéļéţé~~ Pļåýéř~~?]</translation>
        </message>
        <message>
            <location line="+7" />
            <source>The player %1 could not be deleted.</source>
            <extracomment>%1 is the player's name.</extracomment>
            <translation>[Ţĥé~ pļåýéř~~ %1 çöûļď~~ ñöţ~ ƀé~ ďéļéţéď~~~.]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Player Not Deleted</source>
            <translation>[Pļåýéř~~ Ñöţ~ Ďéļéţéď~~~]</translation>
        </message>
        <message>
            <location line="+14" />
            <source>You have not selected a player yet.  Do you wish to exit the game?</source>
            <translation>[Ýöû~ ĥåvé~~ ñöţ~ šéļéçţéď~~~ å pļåýéř~~ ýéţ~.  Ďö~ ýöû~ ŵîšĥ~~ ţö~ éxîţ~~ ţĥé~ ĝåmé~~?]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::frmScoreboard</name>
        <message>
            <location filename="../src/scoring/qt/scoreboard_window.cpp" line="+135" />
            <source>Final Scoreboard</source>
            <translation>[Fîñåļ~~ Šçöřéƀöåřď~~~~]</translation>
        </message>
        <message>
            <location line="+19" />
            <source>%1 Scoreboard</source>
            <extracomment>The window's heading; %1 is the program's name.</extracomment>
            <translation>[%1 Šçöřéƀöåřď~~~~]</translation>
        </message>
        <message>
            <location line="+75" />
            <source>Game Score  . . . . . . . . . . . . . . . . . . . . . . . . . . . .</source>
            <extracomment>A scoreboard line; the dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
            <translation>[Ĝåmé~~ Šçöřé~~  . . . . . . . . . . . . . . . . . . . . . . . . .]</translation>
        </message>
        <message>
            <location line="+6" />
            <source>BONUSES</source>
            <extracomment>The heading over the scoreboard's three bonus lines.</extracomment>
            <translation>[ƁÖÑÛŠÉŠ~~~]</translation>
        </message>
        <message>
            <location line="+19" />
            <source>FINAL SCORE (Game Score + Bonuses) . . . . . . .</source>
            <extracomment>A scoreboard line; the dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
            <translation>[FÎÑÅĻ~~ ŠÇÖŘÉ~~ (Ĝåmé~~ Šçöřé~~ + Ɓöñûšéš~~~) . . .]</translation>
        </message>
        <message>
            <location line="+24" />
            <source>&amp;New Deal</source>
            <extracomment>A button of the scoreboard, whose four buttons' access keys differ from each other.</extracomment>
            <translation>[&amp;Néŵ~ Ďéåļ~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>&amp;Same Deal</source>
            <translation>[&amp;Såmé~ Ďéåļ~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>&amp;Close Window</source>
            <translation>[&amp;Cļöšé~~ Ŵîñďöŵ~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>E&amp;xit Game</source>
            <translation>[É&amp;xîţ~ Ĝåmé~~]</translation>
        </message>
        <message>
            <location line="+136" />
            <source>x %1 =</source>
            <extracomment>A scoreboard row reads "count x value = amount"; %1 is the hand's value in dollars.</extracomment>
            <translation>[x %1 =]</translation>
        </message>
        <message>
            <location line="+91" />
            <source>Cards Cleared</source>
            <translation>[Çåřďš~~ Çļéåřéď~~~]</translation>
        </message>
        <message>
            <location line="+27" />
            <source>%1: %2</source>
            <extracomment>A scoreboard line as it is read out: %1 its words without the dots, %2 its amount.</extracomment>
            <translation>[%1: %2]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::frmTitle</name>
        <message>
            <location filename="../src/shell/qt/title_window.cpp" line="+122" />
            <source>Welcome to the game Zandrel</source>
            <translation>[Ŵéļçömé~~~ ţö~ ţĥé~ ĝåmé~~ Žåñďřéļ~~~]</translation>
        </message>
        <message>
            <location line="+26" />
            <source>Welcome to the ...</source>
            <extracomment>The title's greeting; the letter tiles of "GAME" and "ZANDREL" follow it below.</extracomment>
            <translation>[Ŵéļçömé~~~ ţö~ ţĥé~ ...]</translation>
        </message>
        <message>
            <location line="-28" />
            <source>GAME</source>
            <extracomment>The word the first row of letter tiles spells under the greeting "Welcome to the ...", one tile per letter, in capitals; the second row spells "ZANDREL". Up to 7 letters fit side by side.</extracomment>
            <translation>[ĜÅMÉ~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::frmTopTen</name>
        <message>
            <location filename="../src/scoring/qt/top_ten_window.cpp" line="+95" />
            <source>Top Ten Scores</source>
            <translation>[Ţöp~ Ţéñ~ Šçöřéš~~]</translation>
        </message>
        <message>
            <location line="+15" />
            <source>%1 Top Ten Scores</source>
            <extracomment>The window's heading; %1 is the program's name.</extracomment>
            <translation>[%1 Ţöp~ Ţéñ~ Šçöřéš~~]</translation>
        </message>
        <message>
            <location line="+32" />
            <source>Player                               Score</source>
            <extracomment>The heading over the fixed-pitch columns of names and scores: the blanks put the column names over their columns. Keep it 42 characters, the second name ending at the last.</extracomment>
            <translation>[Pļåýéř~~                         Šçöřé~~]</translation>
        </message>
        <message>
            <location line="+23" />
            <source>&amp;OK</source>
            <translation>[&amp;OĶ]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>&amp;Reset Scores</source>
            <translation>[&amp;Réšéţ~~ Šçöřéš~~]</translation>
        </message>
        <message>
            <location line="+132" />
            <source>Are you sure you want to reset the list of Top Ten High Scores?</source>
            <translation>[Åřé~ ýöû~ šûřé~~ ýöû~ ŵåñţ~~ ţö~ řéšéţ~~ ţĥé~ ļîšţ~~ öf~ Ţöp~ Ţéñ~ Ĥîĝĥ~~ Šçöřéš~~?]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Reset High Scores?</source>
            <translation>[Řéšéţ~~ Ĥîĝĥ~~ Šçöřéš~~?]</translation>
        </message>
        <message>
            <location line="-83" />
            <source>no one yet</source>
            <translation>[ñö~ öñé~ ýéţ~]</translation>
        </message>
        <message>
            <location line="+56" />
            <source>The leader is %1, with %2.</source>
            <extracomment>Said as the top ten opens on its leader; %1 the leader's name, %2 the score.</extracomment>
            <translation>[Ţĥé~ ļéåďéř~~ îš~ %1, ŵîţĥ~~ %2.]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>You are number %1 in the top ten, with %2.</source>
            <extracomment>Said as the top ten opens on the player's row; %1 is the place (1 to 10), %2 the score.</extracomment>
            <translation>[Ýöû~ åřé~ ñûmƀéř~~ %1 îñ~ ţĥé~ ţöp~ ţéñ~, ŵîţĥ~~ %2.]</translation>
        </message>
    </context>
</TS>
