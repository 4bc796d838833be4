<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>DealCaption</name>
    <message>
        <location filename="../src/app/deal_caption.cpp" line="+8"/>
        <source> - Deal %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::AfterPlay</name>
    <message>
        <location filename="../src/rules/after_play.cpp" line="+10"/>
        <source>Jokers are not wild.  They add to the strategy of the game in that they are &quot;fillers&quot; and can be removed to drop down cards above them.  You may also use Jokers to remove any adjacent card.  To take it one step further, Jokers on the bottom row are special in that you can remove any other card (not just adjacent cards) along with a Joker on the bottom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About Jokers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::AnalyseDealWindow</name>
    <message>
        <location filename="../src/app/analyse_deal_window.cpp" line="+50"/>
        <source>Analyse Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your score without the timer bonus: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Looking for the best line...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Best score: %1, and no line scores more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best score found in the time allowed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This deal could be won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This deal cannot be won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No winning line was found in the time allowed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::BoardSurface</name>
    <message>
        <location filename="../src/board/qt/board_surface.cpp" line="+27"/>
        <source>Game table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::BoardTable</name>
    <message>
        <location filename="../src/board/qt/board_accessibility.cpp" line="+160"/>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No cards marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 card marked: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cards marked: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Column %1, row %2, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Column %1, row %2, marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Column %1, row %2, not marked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::CardName</name>
    <message>
        <location filename="../src/board/card_library/card_name.cpp" line="+15"/>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spades</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::ChooseDealDialog</name>
    <message>
        <location filename="../src/app/choose_deal_dialog.cpp" line="+14"/>
        <source>Choose Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of the deal to play (1 to 999,999,999):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deal number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play this deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::DealAgainLine</name>
    <message>
        <location filename="../src/app/deal_again_line.cpp" line="+9"/>
        <source>To deal again, choose New Game in the Game menu (Alt+G, then N).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::GameMenu</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="+31"/>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose &amp;Deal...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Analyse Deal...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Restart Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Pause Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo Last Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>R&amp;efresh Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use Hand Definition Pop-ups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::GameTable</name>
    <message>
        <location filename="../src/app/game_table.cpp" line="+65"/>
        <source>Timer bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/game_table_announcements.cpp" line="+29"/>
        <source>%1, %2. Game score %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Joker play. Game score %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Column %1 closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Frame moved to %1, column %2, row %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1, not made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, made once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, made %2 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/game_table_commands.cpp" line="+20"/>
        <source>There are more plays left (the game will automatically notify you if there are not any more plays left).  Are you sure you want to forfeit game and the %1 entry fee?</source>
        <extracomment>%1 is the entry fee, a dollar amount.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit Game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Would you like to start the current game again from the beginning?<byte value="xd"/><byte value="xd"/>Yes = redeal the same hand without forfeiting the entry fee.<byte value="xd"/>No = deal a new hand and forfeit the entry fee for the current game.<byte value="xd"/>Cancel = return to the game in progress without redealing at all.<byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/></source>
        <extracomment>Yes, No and Cancel name the message&apos;s three buttons: use the words your language&apos;s buttons show.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New Game or Same Deal?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/game_table_deal.cpp" line="+40"/>
        <source>Shuffling the Cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Deducting %1 from your bankroll...</source>
        <extracomment>The second line of the shuffling message; %1 is the entry fee. The leading blanks indent it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/game_table_end.cpp" line="+43"/>
        <source>No more plays. Game over: the game score %1 is below the %2 entry fee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No more plays. You won with a game score of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+68"/>
        <source>No more plays.  You Won!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing to calculate final score ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/game_table_play.cpp" line="+225"/>
        <source>The game score has reached the %1 entry fee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/game_table_timer.cpp" line="+22"/>
        <source>  Timer Bonus: NONE  </source>
        <extracomment>The timer panel once the bonus has run out; the blanks keep the text off the panel&apos;s edges.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Timer Bonus: %1  </source>
        <extracomment>The timer panel; %1 is a dollar amount. The blanks keep the text off the panel&apos;s edges.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::HandDefinitions</name>
    <message>
        <location filename="../src/rules/hand_definitions.cpp" line="+18"/>
        <source>1 PAIR<byte value="xd"/><byte value="xd"/>2 cards that are alike.<byte value="xd"/><byte value="xd"/>Example:  2 Fives<byte value="xd"/></source>
        <extracomment>A hand&apos;s pop-up: its name in capitals, then lines parted by carriage returns (<byte value="xd"/>).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 PAIRS<byte value="xd"/><byte value="xd"/>2 sets of cards that are alike.<byte value="xd"/><byte value="xd"/>Example:  2 Jacks and 2 Fives<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 OF A KIND<byte value="xd"/><byte value="xd"/>3 cards of the same value.<byte value="xd"/><byte value="xd"/>Example:  3 Sevens<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>STRAIGHT<byte value="xd"/><byte value="xd"/>A set of 5 sequential cards.<byte value="xd"/>(They do not have to be of the same suit.)<byte value="xd"/><byte value="xd"/>Example:  Three, Four, Five, Six, and Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FLUSH<byte value="xd"/><byte value="xd"/>A set of any 5 cards all of the same suit.<byte value="xd"/><byte value="xd"/>Example:  5 Spades<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FULL HOUSE<byte value="xd"/><byte value="xd"/>The hand contains both a pair and a three of a kind.<byte value="xd"/>(Both the Pair and the Three of a Kind can be of any value.)<byte value="xd"/><byte value="xd"/>Example:  2 Fives and 3 Queens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4 OF A KIND<byte value="xd"/><byte value="xd"/>The hand contains 4 cards of the same value.<byte value="xd"/>(They do not have to be of the same suit.)<byte value="xd"/><byte value="xd"/>Example:  4 Kings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>STRAIGHT FLUSH<byte value="xd"/><byte value="xd"/>A hand that can be arranged into a set of 5 sequential cards<byte value="xd"/>which are also of the same suit.  In other words, both a straight and a flush.<byte value="xd"/><byte value="xd"/>Example:  Three, Four, Five, Six, and Seven, AND they are all Clubs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ROYAL FLUSH<byte value="xd"/><byte value="xd"/>5 cards containing a Ten, Jack, Queen, King, and Ace,<byte value="xd"/>AND they are all of the same suit.<byte value="xd"/><byte value="xd"/>Example:  Ten, Jack, Queen, King, and Ace, AND they are all Hearts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::HelpMenu</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="+21"/>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overview/&amp;Quick Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check For &amp;Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::HintText</name>
    <message>
        <location filename="../src/rules/hint_text.cpp" line="+31"/>
        <source> You don&apos;t need a hint for this Zandrel, <byte value="xd"/>    Look at the cards and don&apos;t be such a Joker!</source>
        <extracomment>The hint rhyme for a joker on the board: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source> We read in the Bible that Noah had a bunch:<byte value="xd"/>    if you can&apos;t find one of these, then you must be out to lunch!</source>
        <extracomment>The hint rhyme for a pair: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Double - Double:<byte value="xd"/>    four twins in trouble.</source>
        <extracomment>The hint rhyme for two pairs: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source> You don&apos;t need a hint, it&apos;s in front of your nose:<byte value="xd"/>    look for five strangers wearing the same clothes.</source>
        <extracomment>The hint rhyme for a flush: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source> The answer you seek is the answer I bring:<byte value="xd"/>    look for the five who are straight as a string.</source>
        <extracomment>The hint rhyme for a straight: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source> These five may begin to question your loyalty:<byte value="xd"/>    always bow down in the presence of royalty.</source>
        <extracomment>The hint rhyme for a royal or high straight: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::MainWindow</name>
    <message>
        <location filename="../src/app/main_window.cpp" line="+142"/>
        <source>Do you want to forfeit the current game and the %1 entry fee?</source>
        <extracomment>%1 is the entry fee, a dollar amount.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit Current Game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main_window_startup.cpp" line="+29"/>
        <source>Another copy of Zandrel is using the game&apos;s data -- close it and start the game again, or, if you feel no other copy is running, just restart your computer to correct this problem.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::MarkPicture</name>
    <message>
        <location filename="../src/board/qt/mark_picture.cpp" line="+43"/>
        <source>PLAY</source>
        <extracomment>The word on the small tag that marks a card for play; about 4 capitals fit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::MenuBar</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="-60"/>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::MessageWindow</name>
    <message>
        <location filename="../src/rules/qt/message_window.cpp" line="+75"/>
        <source>No more plays.  You won!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing to calculate final score ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::RefusalReason</name>
    <message>
        <location filename="../src/rules/refusal_reason.cpp" line="+11"/>
        <source>Not a poker hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cards do not touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A joker plays alone or with one other card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/rules/refusal_reason.h" line="+16"/>
        <source>Five cards already marked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::ScoreTable</name>
    <message>
        <location filename="../src/scoring/qt/scoreboard_accessibility.cpp" line="+17"/>
        <source>Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Hands made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::StatusBar</name>
    <message>
        <location filename="../src/app/status_bar.cpp" line="+23"/>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+21"/>
        <source>Game score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Game:  %1</source>
        <extracomment>The game&apos;s score in the status bar; %1 is a dollar amount.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game score, entry fee reached</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::Toolbar</name>
    <message>
        <location filename="../src/app/toolbar.cpp" line="+24"/>
        <source>High Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Player List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo Last Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Use &amp;Sound Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source> High Scores </source>
        <extracomment>The captions that show over the toolbar&apos;s buttons; the blanks keep them off the caption&apos;s edges.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Player List </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Undo Last Move </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Game Stats </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Hint </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Help </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Pause Game </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Restart Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Start New Game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::ViewMenu</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="-13"/>
        <source>Current Game &amp;Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Player List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Top Ten Scores</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::frmAddPlayer</name>
    <message>
        <location filename="../src/players/qt/add_player_dialog.cpp" line="+149"/>
        <source>Not allowed in a name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Player names can use the letters, digits and signs of Western European languages.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::frmPlayerList</name>
    <message>
        <location filename="../src/players/qt/player_list_window.cpp" line="+76"/>
        <source>Player List: choose who plays</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::frmTitle</name>
    <message>
        <location filename="../src/shell/qt/title_window.cpp" line="+113"/>
        <source>Welcome to the game Zandrel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
