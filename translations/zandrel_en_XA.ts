<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_XA">
    <context>
        <name>DealCaption</name>
        <message>
            <location filename="../src/app/deal_caption.cpp" line="+8" />
            <source> - Deal %1</source>
            <translation> [- Ďéåļ~~ %1]</translation>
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
            <location filename="../src/app/analyse_deal_window.cpp" line="+50" />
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
            <location line="+4" />
            <source>Show Me</source>
            <translation>[Šĥöŵ~~ Mé~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Stop</source>
            <translation>[Šţöp~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Close</source>
            <translation>[Çļöšé~~]</translation>
        </message>
        <message>
            <location line="+28" />
            <source>Best score: %1, and no line scores more.</source>
            <translation>[Ɓéšţ~~ šçöřé~~: %1, åñď~ ñö~ ļîñé~~ šçöřéš~~ möřé~~.]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Best score found in the time allowed: %1.</source>
            <translation>[Ɓéšţ~~ šçöřé~~ föûñď~~ îñ~ ţĥé~ ţîmé~~ åļļöŵéď~~~: %1.]</translation>
        </message>
        <message>
            <location line="+3" />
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
    </context>
    <context>
        <name>zandrel::BoardSurface</name>
        <message>
            <location filename="../src/board/qt/board_surface.cpp" line="+27" />
            <source>Game table</source>
            <translation>[Ĝåmé~~ ţåƀļé~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::BoardTable</name>
        <message>
            <location filename="../src/board/qt/board_accessibility.cpp" line="+160" />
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
            <location filename="../src/board/card_library/card_name.cpp" line="+15" />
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
            <source>OK</source>
            <translation>[ÖĶ~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Play this deal</source>
            <translation>[Pļåý~~ ţĥîš~~ ďéåļ~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <location line="+2" />
            <source>Cancel</source>
            <translation>[Çåñçéļ~~]</translation>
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
            <location line="+5" />
            <source>E&amp;xit</source>
            <translation>[É&amp;xîţ~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::GameTable</name>
        <message>
            <location filename="../src/app/game_table.cpp" line="+65" />
            <source>Timer bonus</source>
            <translation>[Ţîméř~~ ƀöñûš~~]</translation>
        </message>
        <message>
            <location filename="../src/app/game_table_announcements.cpp" line="+29" />
            <source>%1, %2. Game score %3.</source>
            <translation>[%1, %2. Ĝåmé~~ šçöřé~~ %3.]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Joker play. Game score %1.</source>
            <translation>[Ĵöķéř~~ pļåý~~. Ĝåmé~~ šçöřé~~ %1.]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Column %1 closed.</source>
            <translation>[Çöļûmñ~~ %1 çļöšéď~~.]</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Frame moved to %1, column %2, row %3.</source>
            <translation>[Fřåmé~~ mövéď~~ ţö~ %1, çöļûmñ~~ %2, řöŵ~ %3.]</translation>
        </message>
        <message>
            <location line="+29" />
            <source>%1, not made</source>
            <translation>[%1, ñöţ~ måďé~~]</translation>
        </message>
        <message>
            <location line="+2" />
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
            <location line="+22" />
            <source>Would you like to start the current game again from the beginning?<byte value="xd" />
                <byte value="xd" />Yes = redeal the same hand without forfeiting the entry fee.<byte value="xd" />No = deal a new hand and forfeit the entry fee for the current game.<byte value="xd" />Cancel = return to the game in progress without redealing at all.<byte value="xd" />
                <byte value="xd" />
                <byte value="xd" />
                <byte value="xd" />
            </source>
            <extracomment>Yes, No and Cancel name the message's three buttons: use the words your language's buttons show.</extracomment>
            <translation>[Ŵöûļď~~ ýöû~ ļîķé~~ ţö~ šţåřţ~~ ţĥé~ çûřřéñţ~~~ ĝåmé~~ åĝåîñ~~ fřöm~~ ţĥé~ ƀéĝîññîñĝ~~~~?]</translation>
        </message>
        <message>
            <location line="+5" />
            <source>New Game or Same Deal?</source>
            <translation>[Ñéŵ~ Ĝåmé~~ öř~ Šåmé~~ Ďéåļ~~?]</translation>
        </message>
        <message>
            <location filename="../src/app/game_table_deal.cpp" line="+40" />
            <source>Shuffling the Cards.</source>
            <translation>[Šĥûffļîñĝ~~~~ ţĥé~ Çåřďš~~.]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>  Deducting %1 from your bankroll...</source>
            <extracomment>The second line of the shuffling message; %1 is the entry fee. The leading blanks indent it.</extracomment>
            <translation>  [Ďéďûçţîñĝ~~~~ %1 fřöm~~ ýöûř~~ ƀåñķřöļļ~~~...]</translation>
        </message>
        <message>
            <location filename="../src/app/game_table_end.cpp" line="+43" />
            <source>No more plays. Game over: the game score %1 is below the %2 entry fee.</source>
            <translation>[Ñö~ möřé~~ pļåýš~~. Ĝåmé~~ övéř~~: ţĥé~ ĝåmé~~ šçöřé~~ %1 îš~ ƀéļöŵ~~ ţĥé~ %2 éñţřý~~ féé~.]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>No more plays. You won with a game score of %1.</source>
            <translation>[Ñö~ möřé~~ pļåýš~~. Ýöû~ ŵöñ~ ŵîţĥ~~ å ĝåmé~~ šçöřé~~ öf~ %1.]</translation>
        </message>
        <message>
            <location line="+68" />
            <source>No more plays.  You Won!!!</source>
            <translation>[Ñö~ möřé~~ pļåýš~~.  Ýöû~ Ŵöñ~!!!]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Preparing to calculate final score ...</source>
            <translation>[Přépåřîñĝ~~~~ ţö~ çåļçûļåţé~~~~ fîñåļ~~ šçöřé~~ ...]</translation>
        </message>
        <message>
            <location filename="../src/app/game_table_play.cpp" line="+225" />
            <source>The game score has reached the %1 entry fee.</source>
            <translation>[Ţĥé~ ĝåmé~~ šçöřé~~ ĥåš~ řéåçĥéď~~~ ţĥé~ %1 éñţřý~~ féé~.]</translation>
        </message>
        <message>
            <location filename="../src/app/game_table_timer.cpp" line="+22" />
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
    </context>
    <context>
        <name>zandrel::HandDefinitions</name>
        <message>
            <location filename="../src/rules/hand_definitions.cpp" line="+18" />
            <source>1 PAIR<byte value="xd" />
                <byte value="xd" />2 cards that are alike.<byte value="xd" />
                <byte value="xd" />Example:  2 Fives<byte value="xd" />
            </source>
            <extracomment>A hand's pop-up: its name in capitals, then lines parted by carriage returns (<byte value="xd" />).</extracomment>
            <translation>[1 PÅÎŘ~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>2 PAIRS<byte value="xd" />
                <byte value="xd" />2 sets of cards that are alike.<byte value="xd" />
                <byte value="xd" />Example:  2 Jacks and 2 Fives<byte value="xd" />
            </source>
            <translation>[2 PÅÎŘŠ~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>3 OF A KIND<byte value="xd" />
                <byte value="xd" />3 cards of the same value.<byte value="xd" />
                <byte value="xd" />Example:  3 Sevens<byte value="xd" />
            </source>
            <translation>[3 ÖF~ Å ĶÎÑĎ~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>STRAIGHT<byte value="xd" />
                <byte value="xd" />A set of 5 sequential cards.<byte value="xd" />(They do not have to be of the same suit.)<byte value="xd" />
                <byte value="xd" />Example:  Three, Four, Five, Six, and Seven</source>
            <translation>[ŠŢŘÅÎĜĤŢ~~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>FLUSH<byte value="xd" />
                <byte value="xd" />A set of any 5 cards all of the same suit.<byte value="xd" />
                <byte value="xd" />Example:  5 Spades<byte value="xd" />
            </source>
            <translation>[FĻÛŠĤ~~]</translation>
        </message>
        <message>
            <location line="+2" />
            <source>FULL HOUSE<byte value="xd" />
                <byte value="xd" />The hand contains both a pair and a three of a kind.<byte value="xd" />(Both the Pair and the Three of a Kind can be of any value.)<byte value="xd" />
                <byte value="xd" />Example:  2 Fives and 3 Queens</source>
            <translation>[FÛĻĻ~~ ĤÖÛŠÉ~~]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>4 OF A KIND<byte value="xd" />
                <byte value="xd" />The hand contains 4 cards of the same value.<byte value="xd" />(They do not have to be of the same suit.)<byte value="xd" />
                <byte value="xd" />Example:  4 Kings</source>
            <translation>[4 ÖF~ Å ĶÎÑĎ~~]</translation>
        </message>
        <message>
            <location line="+3" />
            <source>STRAIGHT FLUSH<byte value="xd" />
                <byte value="xd" />A hand that can be arranged into a set of 5 sequential cards<byte value="xd" />which are also of the same suit.  In other words, both a straight and a flush.<byte value="xd" />
                <byte value="xd" />Example:  Three, Four, Five, Six, and Seven, AND they are all Clubs.</source>
            <translation>[ŠŢŘÅÎĜĤŢ~~~ FĻÛŠĤ~~]</translation>
        </message>
        <message>
            <location line="+4" />
            <source>ROYAL FLUSH<byte value="xd" />
                <byte value="xd" />5 cards containing a Ten, Jack, Queen, King, and Ace,<byte value="xd" />AND they are all of the same suit.<byte value="xd" />
                <byte value="xd" />Example:  Ten, Jack, Queen, King, and Ace, AND they are all Hearts.</source>
            <translation>[ŘÖÝÅĻ~~ FĻÛŠĤ~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::HelpMenu</name>
        <message>
            <location filename="../src/app/game_menus.cpp" line="+21" />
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
        <name>zandrel::HintText</name>
        <message>
            <location filename="../src/rules/hint_text.cpp" line="+31" />
            <source> You don't need a hint for this Zandrel, <byte value="xd" />    Look at the cards and don't be such a Joker!</source>
            <extracomment>The hint rhyme for a joker on the board: two rhyming lines parted by <byte value="xd" />, each indented by its leading blanks.</extracomment>
            <translation> [Ýöû~ ďöñ~'ţ ñééď~~ å ĥîñţ~~ föř~ ţĥîš~~ Žåñďřéļ~~~,] </translation>
        </message>
        <message>
            <location line="+10" />
            <source> We read in the Bible that Noah had a bunch:<byte value="xd" />    if you can't find one of these, then you must be out to lunch!</source>
            <extracomment>The hint rhyme for a pair: two rhyming lines parted by <byte value="xd" />, each indented by its leading blanks.</extracomment>
            <translation> [Ŵé~ řéåď~~ îñ~ ţĥé~ Ɓîƀļé~~ ţĥåţ~~ Ñöåĥ~~ ĥåď~ å ƀûñçĥ~~:]</translation>
        </message>
        <message>
            <location line="+8" />
            <source> Double - Double:<byte value="xd" />    four twins in trouble.</source>
            <extracomment>The hint rhyme for two pairs: two rhyming lines parted by <byte value="xd" />, each indented by its leading blanks.</extracomment>
            <translation> [Ďöûƀļé~~ - Ďöûƀļé~~:]</translation>
        </message>
        <message>
            <location line="+8" />
            <source> You don't need a hint, it's in front of your nose:<byte value="xd" />    look for five strangers wearing the same clothes.</source>
            <extracomment>The hint rhyme for a flush: two rhyming lines parted by <byte value="xd" />, each indented by its leading blanks.</extracomment>
            <translation> [Ýöû~ ďöñ~'ţ ñééď~~ å ĥîñţ~~, îţ~'š îñ~ fřöñţ~~ öf~ ýöûř~~ ñöšé~~:]</translation>
        </message>
        <message>
            <location line="+8" />
            <source> The answer you seek is the answer I bring:<byte value="xd" />    look for the five who are straight as a string.</source>
            <extracomment>The hint rhyme for a straight: two rhyming lines parted by <byte value="xd" />, each indented by its leading blanks.</extracomment>
            <translation> [Ţĥé~ åñšŵéř~~ ýöû~ šééķ~~ îš~ ţĥé~ åñšŵéř~~ Î ƀřîñĝ~~:]</translation>
        </message>
        <message>
            <location line="+8" />
            <source> These five may begin to question your loyalty:<byte value="xd" />    always bow down in the presence of royalty.</source>
            <extracomment>The hint rhyme for a royal or high straight: two rhyming lines parted by <byte value="xd" />, each indented by its leading blanks.</extracomment>
            <translation> [Ţĥéšé~~ fîvé~~ måý~ ƀéĝîñ~~ ţö~ qûéšţîöñ~~~ ýöûř~~ ļöýåļţý~~~:]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::MainWindow</name>
        <message>
            <location filename="../src/app/main_window.cpp" line="+142" />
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
            <location filename="../src/app/main_window_startup.cpp" line="+29" />
            <source>Another copy of Zandrel is using the game's data -- close it and start the game again, or, if you feel no other copy is running, just restart your computer to correct this problem.</source>
            <translation>[Åñöţĥéř~~~ çöpý~~ öf~ Žåñďřéļ~~~ îš~ ûšîñĝ~~ ţĥé~ ĝåmé~~'š ďåţå~~ -- çļöšé~~ îţ~ åñď~ šţåřţ~~ ţĥé~ ĝåmé~~ åĝåîñ~~, öř~, îf~ ýöû~ fééļ~~ ñö~ öţĥéř~~ çöpý~~ îš~ řûññîñĝ~~~, ĵûšţ~~ řéšţåřţ~~~ ýöûř~~ çömpûţéř~~~ ţö~ çöřřéçţ~~~ ţĥîš~~ přöƀļém~~~.]</translation>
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
            <location filename="../src/app/game_menus.cpp" line="-60" />
            <source>&amp;Game</source>
            <translation>[&amp;Gåmé~]</translation>
        </message>
        <message>
            <location line="+32" />
            <source>&amp;View</source>
            <translation>[&amp;Vîéŵ~]</translation>
        </message>
        <message>
            <location line="+16" />
            <source>&amp;Help</source>
            <translation>[&amp;Héļp~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::MessageWindow</name>
        <message>
            <location filename="../src/rules/qt/message_window.cpp" line="+75" />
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
        <name>zandrel::RefusalReason</name>
        <message>
            <location filename="../src/rules/refusal_reason.cpp" line="+11" />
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
            <location filename="../src/rules/refusal_reason.h" line="+16" />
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
        <name>zandrel::StatusBar</name>
        <message>
            <location filename="../src/app/status_bar.cpp" line="+23" />
            <source>Status bar</source>
            <translation>[Šţåţûš~~ ƀåř~]</translation>
        </message>
        <message>
            <location line="+7" />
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
        <name>zandrel::Toolbar</name>
        <message>
            <location filename="../src/app/toolbar.cpp" line="+24" />
            <source>High Scores</source>
            <translation>[Ĥîĝĥ~~ Šçöřéš~~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Player List</source>
            <translation>[Pļåýéř~~ Ļîšţ~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Undo Last Move</source>
            <translation>[Ûñďö~~ Ļåšţ~~ Mövé~~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Game Stats</source>
            <translation>[Ĝåmé~~ Šţåţš~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Hint</source>
            <translation>[Ĥîñţ~~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Help</source>
            <translation>[Ĥéļp~~]</translation>
        </message>
        <message>
            <location line="+1" />
            <source>New Game</source>
            <translation>[Ñéŵ~ Ĝåmé~~]</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Pause Game</source>
            <translation>[Påûšé~~ Ĝåmé~~]</translation>
        </message>
        <message>
            <location line="+10" />
            <source>Toolbar</source>
            <translation>[Ţööļƀåř~~~]</translation>
        </message>
        <message>
            <location line="+23" />
            <source>Use &amp;Sound Effects</source>
            <translation>[Ûšé~ &amp;Söûñď~~ Éfféçţš~~~]</translation>
        </message>
        <message>
            <location line="+33" />
            <source> High Scores </source>
            <extracomment>The captions that show over the toolbar's buttons; the blanks keep them off the caption's edges.</extracomment>
            <translation> [Ĥîĝĥ~~ Šçöřéš~~] </translation>
        </message>
        <message>
            <location line="+0" />
            <source> Player List </source>
            <translation> [Pļåýéř~~ Ļîšţ~~] </translation>
        </message>
        <message>
            <location line="+0" />
            <source> Undo Last Move </source>
            <translation> [Ûñďö~~ Ļåšţ~~ Mövé~~] </translation>
        </message>
        <message>
            <location line="+1" />
            <source> Game Stats </source>
            <translation> [Ĝåmé~~ Šţåţš~~] </translation>
        </message>
        <message>
            <location line="+0" />
            <source> Hint </source>
            <translation> [Ĥîñţ~~] </translation>
        </message>
        <message>
            <location line="+0" />
            <source> Help </source>
            <translation> [Ĥéļp~~] </translation>
        </message>
        <message>
            <location line="+1" />
            <source> Pause Game </source>
            <translation> [Påûšé~~ Ĝåmé~~] </translation>
        </message>
        <message>
            <location line="+1" />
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
        <name>zandrel::ViewMenu</name>
        <message>
            <location filename="../src/app/game_menus.cpp" line="-13" />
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
    </context>
    <context>
        <name>zandrel::frmAddPlayer</name>
        <message>
            <location filename="../src/players/qt/add_player_dialog.cpp" line="+149" />
            <source>Not allowed in a name: %1</source>
            <translation>[Ñöţ~ åļļöŵéď~~~ îñ~ å ñåmé~~: %1]</translation>
        </message>
        <message>
            <location line="+7" />
            <source>Player names can use the letters, digits and signs of Western European languages.</source>
            <translation>[Pļåýéř~~ ñåméš~~ çåñ~ ûšé~ ţĥé~ ļéţţéřš~~~, ďîĝîţš~~ åñď~ šîĝñš~~ öf~ Ŵéšţéřñ~~~ Éûřöpéåñ~~~ ļåñĝûåĝéš~~~~.]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::frmPlayerList</name>
        <message>
            <location filename="../src/players/qt/player_list_window.cpp" line="+76" />
            <source>Player List: choose who plays</source>
            <translation>[Pļåýéř~~ Ļîšţ~~: çĥööšé~~ ŵĥö~ pļåýš~~]</translation>
        </message>
    </context>
    <context>
        <name>zandrel::frmTitle</name>
        <message>
            <location filename="../src/shell/qt/title_window.cpp" line="+113" />
            <source>Welcome to the game Zandrel</source>
            <translation>[Ŵéļçömé~~~ ţö~ ţĥé~ ĝåmé~~ Žåñďřéļ~~~]</translation>
        </message>
    </context>
</TS>
