<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/command_line.cpp" line="+21"/>
        <source>Solitaire played with poker hands.</source>
        <translation>Patience mit Pokerhänden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deal N (1 to 999999999) as the chosen player&apos;s first game.</source>
        <extracomment>--deal&apos;s line in the help; N stands for the number the player gives.</extracomment>
        <translation>Teilt Blatt N (1 bis 999999999) als erstes Spiel des gewählten Spielers aus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2
Try &apos;%1 --help&apos; for more.
</source>
        <extracomment>A refused command line: %1 is the program, %2 what was wrong with it.</extracomment>
        <translation>%1: %2
Mehr dazu mit „%1 --help“.
</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument that was given.</extracomment>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; is no deal number: give a whole number from 1 to 999999999.</source>
        <extracomment>%1 is what was given after --deal.</extracomment>
        <translation>„%1“ ist keine Blattnummer: Gib eine ganze Zahl von 1 bis 999999999 an.</translation>
    </message>
</context>
<context>
    <name>zandrel::AfterPlay</name>
    <message>
        <location filename="../src/rules/after_play.cpp" line="+10"/>
        <source>Jokers are not wild.  They add to the strategy of the game in that they are &quot;fillers&quot; and can be removed to drop down cards above them.  You may also use Jokers to remove any adjacent card.  To take it one step further, Jokers on the bottom row are special in that you can remove any other card (not just adjacent cards) along with a Joker on the bottom.</source>
        <translation>Joker sind keine Platzhalter.  Sie bereichern die Taktik des Spiels, denn sie sind „Füllkarten“ und können entfernt werden, damit die Karten darüber nach unten rutschen.  Du kannst mit Jokern auch jede angrenzende Karte entfernen.  Und mehr noch: Joker in der untersten Reihe sind etwas Besonderes, denn mit einem Joker in der untersten Reihe kannst du jede andere Karte entfernen (nicht nur angrenzende Karten).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About Jokers</source>
        <translation>Über Joker</translation>
    </message>
</context>
<context>
    <name>zandrel::AnalyseDealWindow</name>
    <message>
        <location filename="../src/app/analyse_deal_window.cpp" line="+52"/>
        <source>Analyse Deal</source>
        <translation>Blatt analysieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deal %1</source>
        <translation>Blatt %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your score without the timer bonus: %1</source>
        <translation>Dein Ergebnis ohne Zeitbonus: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Looking for the best line...</source>
        <translation>Suche den besten Spielweg...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Show Me</source>
        <translation>&amp;Zeig es mir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This deal could be won.</source>
        <translation>Dieses Blatt war zu gewinnen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This deal cannot be won.</source>
        <translation>Dieses Blatt ist nicht zu gewinnen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No winning line was found in the time allowed.</source>
        <translation>In der erlaubten Zeit fand sich kein gewinnender Spielweg.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The best possible score: %1 (yours: %2).</source>
        <translation>Das bestmögliche Ergebnis: %1 (deines: %2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The best score found: %1 (yours: %2).</source>
        <translation>Das beste gefundene Ergebnis: %1 (deines: %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Showing the best possible line: %1 (yours: %2).</source>
        <translation>Der bestmögliche Spielverlauf wird gezeigt: %1 (dein Ergebnis: %2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Showing the best line found: %1 (yours: %2).</source>
        <translation>Der beste gefundene Spielverlauf wird gezeigt: %1 (dein Ergebnis: %2).</translation>
    </message>
</context>
<context>
    <name>zandrel::BoardSurface</name>
    <message>
        <location filename="../src/board/qt/board_surface.cpp" line="+29"/>
        <source>Game table</source>
        <translation>Spieltisch</translation>
    </message>
</context>
<context>
    <name>zandrel::BoardTable</name>
    <message>
        <location filename="../src/board/qt/board_accessibility.cpp" line="+192"/>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No cards marked</source>
        <translation>Keine Karten markiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 card marked: %1</source>
        <translation>1 Karte markiert: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cards marked: %2</source>
        <translation>%1 Karten markiert: %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Row %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Column %1, row %2, empty</source>
        <translation>Spalte %1, Reihe %2, leer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Column %1, row %2, marked</source>
        <translation>Spalte %1, Reihe %2, markiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Column %1, row %2, not marked</source>
        <translation>Spalte %1, Reihe %2, nicht markiert</translation>
    </message>
</context>
<context>
    <name>zandrel::CardName</name>
    <message>
        <location filename="../src/board/card_library/card_name.cpp" line="+14"/>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name as a screen reader reads it: %1 is its rank (&quot;Ace&quot;), %2 its suit (&quot;Spades&quot;).</extracomment>
        <translation>%2-%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
</context>
<context>
    <name>zandrel::ChooseDealDialog</name>
    <message>
        <location filename="../src/app/choose_deal_dialog.cpp" line="+14"/>
        <source>Choose Deal</source>
        <translation>Blatt wählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of the deal to play (1 to 999,999,999):</source>
        <translation>Nummer des Blatts (1 bis 999.999.999):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deal number</source>
        <translation>Blattnummer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play this deal</source>
        <translation>Dieses Blatt spielen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>zandrel::DataFileError</name>
    <message>
        <location filename="../src/common/file_result.cpp" line="+20"/>
        <source>Not a regular file</source>
        <extracomment>Why a data file failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File larger than the game ever writes</source>
        <extracomment>Why a data file failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Datei größer, als das Spiel sie je schreibt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A record the file cannot hold</source>
        <extracomment>Why a data file failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Ein Eintrag, den die Datei nicht fassen kann</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unknown data file error</source>
        <extracomment>Why a data file failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Unbekannter Fehler der Datendatei</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Another program is using the history database</source>
        <extracomment>Why the history database failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Ein anderes Programm benutzt die Verlaufsdatenbank</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The history database refused the change</source>
        <extracomment>Why the history database failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Die Verlaufsdatenbank hat die Änderung abgelehnt</translation>
    </message>
</context>
<context>
    <name>zandrel::DealAgainLine</name>
    <message>
        <location filename="../src/app/deal_again_line.cpp" line="+9"/>
        <source>To deal again, choose New Game in the Game menu (Alt+G, then N).</source>
        <translation>Um neu zu geben, wähle Neues Spiel im Menü Spiel (Alt+S, dann N).</translation>
    </message>
</context>
<context>
    <name>zandrel::DealCaption</name>
    <message>
        <location filename="../src/app/deal_caption.cpp" line="+9"/>
        <source> - Deal %1</source>
        <translation> - Blatt %1</translation>
    </message>
</context>
<context>
    <name>zandrel::Folders</name>
    <message>
        <location filename="../src/players/folders.cpp" line="+174"/>
        <source>Zandrel has nowhere to keep its data, so it cannot start.<byte value="xd"/><byte value="xd"/>It keeps its players and high scores in a folder of its own inside your data folder, but neither XDG_DATA_HOME, nor your home folder (HOME), nor the home folder that the system lists for your account names a full path, one that starts with &quot;/&quot; (the root folder itself is not one).<byte value="xd"/><byte value="xd"/>Set HOME to your home folder and start the game again.</source>
        <extracomment>XDG_DATA_HOME and HOME are names of settings of the system, kept as they are. Carriage returns break the lines.</extracomment>
        <translation>Zandrel hat keinen Ort für seine Daten und kann deshalb nicht starten.<byte value="xd"/><byte value="xd"/>Es legt seine Spieler und die Bestenliste in einem eigenen Ordner in deinem Datenordner ab, aber weder XDG_DATA_HOME noch dein Home-Ordner (HOME) noch der Home-Ordner, den das System für dein Benutzerkonto angibt, nennt einen vollständigen Pfad, also einen, der mit „/“ beginnt (das Wurzelverzeichnis selbst zählt nicht).<byte value="xd"/><byte value="xd"/>Setze HOME auf deinen Home-Ordner und starte das Spiel erneut.</translation>
    </message>
</context>
<context>
    <name>zandrel::GameMenu</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="+31"/>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose &amp;Deal...</source>
        <translation>Blatt &amp;wählen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Analyse Deal...</source>
        <translation>Blatt &amp;analysieren...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Restart Game</source>
        <translation>Spiel neu &amp;starten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Pause Game</source>
        <translation>Spiel &amp;pausieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo Last Move</source>
        <translation>Letzten Zug &amp;zurücknehmen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>R&amp;efresh Screen</source>
        <translation>Anzeige a&amp;ktualisieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use Hand Definition Pop-ups</source>
        <translation>Hand-Erklärungen anzeigen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Tell Whether the Deal Can Still Be Won</source>
        <translation>Anzeigen, ob das Blatt noch zu gewinnen ist</translation>
    </message>
</context>
<context>
    <name>zandrel::GameStatsWindow</name>
    <message>
        <location filename="../src/scoring/qt/game_stats_window.cpp" line="+76"/>
        <source>Game Stats</source>
        <translation>Spielstatistik</translation>
    </message>
    <message>
        <location line="+25"/>
        <source> - Game Paused - </source>
        <extracomment>Across the red panel of a paused game; the dashes and blanks frame the words.</extracomment>
        <translation> - Spiel pausiert - </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;New Deal</source>
        <extracomment>A button of the game&apos;s statistics window, whose buttons&apos; access keys differ from each other.</extracomment>
        <translation>&amp;Neues Blatt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Same Deal</source>
        <translation>&amp;Gleiches Blatt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit Game</source>
        <translation>Spiel &amp;beenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Ok</source>
        <extracomment>The window&apos;s closing button while the game goes on; also &quot;&amp;Close Window&quot; and &quot;&amp;Resume&quot;.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Score Needed  . . . . . . . . . . . . . . %1</source>
        <extracomment>%1 is the score in dollars a game must reach to win back its entry fee. The dots lead to it: keep the four lines of the window equally long.</extracomment>
        <translation>Benötigt . . . . . . . . . . . . . . . . . . . %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game Score . . . . . . . . . . . . . . . . %1</source>
        <extracomment>%1 is the game&apos;s score in dollars. The dots lead to it: keep the four lines of the window equally long.</extracomment>
        <translation>Spielstand . . . . . . . . . . . . . . . . . %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cards Remaining . . . . . . . . . . . . %1</source>
        <extracomment>%1 is how many cards are left on the board. The dots lead to it: keep the four lines of the window equally long.</extracomment>
        <translation>Karten übrig . . . . . . . . . . . . . . . . %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Total Different Hands . . . . . . . . . %1</source>
        <extracomment>%1 is how many kinds of hand the game made. The dots lead to it: keep the four lines of the window equally long.</extracomment>
        <translation>Verschiedene Hände . . . . . . . . . %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game Statistics</source>
        <translation>Spielstatistik</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Close Window</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sorry, no more plays.  Entry fee lost: %1</source>
        <extracomment>%1 is the entry fee in dollars.</extracomment>
        <translation>Leider keine Züge mehr.  Einsatz verloren: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Resume</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game Paused</source>
        <translation>Spiel pausiert</translation>
    </message>
</context>
<context>
    <name>zandrel::GameTable</name>
    <message>
        <location filename="../src/app/game_table.cpp" line="+52"/>
        <source>Timer bonus</source>
        <translation>Zeitbonus</translation>
    </message>
    <message>
        <location filename="../src/app/play_sequence_announcements.cpp" line="+49"/>
        <source>%1, %2. Game score %3.</source>
        <translation>%1, %2. Spielstand %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Joker play. Game score %1.</source>
        <translation>Jokerzug. Spielstand %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Column %1 closed.</source>
        <translation>Spalte %1 geschlossen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Columns %1 and %2 closed.</source>
        <translation>Spalten %1 und %2 geschlossen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Frame moved to %1, column %2, row %3.</source>
        <translation>Rahmen jetzt auf %1, Spalte %2, Reihe %3.</translation>
    </message>
    <message>
        <location filename="../src/app/hand_panel_row.cpp" line="+186"/>
        <source>%1, not made</source>
        <translation>%1, nicht gemacht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, made once</source>
        <translation>%1, einmal gemacht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, made %2 times</source>
        <translation>%1, %2-mal gemacht</translation>
    </message>
    <message>
        <location filename="../src/app/game_table_commands.cpp" line="+20"/>
        <source>There are more plays left (the game will automatically notify you if there are not any more plays left).  Are you sure you want to forfeit game and the %1 entry fee?</source>
        <extracomment>%1 is the entry fee, a dollar amount.</extracomment>
        <translation>Es sind noch Züge übrig (das Spiel sagt dir von selbst Bescheid, wenn keine Züge mehr übrig sind).  Willst du das Spiel und den Einsatz von %1 wirklich aufgeben?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit Game?</source>
        <translation>Spiel beenden?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Would you like to start the current game again from the beginning?<byte value="xd"/><byte value="xd"/>Yes = redeal the same hand without forfeiting the entry fee.<byte value="xd"/>No = deal a new hand and forfeit the entry fee for the current game.<byte value="xd"/>Cancel = return to the game in progress without redealing at all.<byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/></source>
        <extracomment>Yes, No and Cancel name the message&apos;s three buttons: use the words your language&apos;s buttons show.</extracomment>
        <translation>Möchtest du das laufende Spiel noch einmal von vorn beginnen?<byte value="xd"/><byte value="xd"/>Ja = dasselbe Blatt noch einmal geben, ohne den Einsatz zu verlieren.<byte value="xd"/>Nein = ein neues Blatt geben und den Einsatz des laufenden Spiels verlieren.<byte value="xd"/>Abbrechen = ohne neues Geben zum laufenden Spiel zurückkehren.<byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New Game or Same Deal?</source>
        <translation>Neues Spiel oder gleiches Blatt?</translation>
    </message>
    <message>
        <location filename="../src/app/deal_sequence.cpp" line="+40"/>
        <source>Shuffling the Cards.</source>
        <translation>Die Karten werden gemischt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Deducting %1 from your bankroll...</source>
        <extracomment>The second line of the shuffling message; %1 is the entry fee. The leading blanks indent it.</extracomment>
        <translation>  %1 gehen von deinem Guthaben ab...</translation>
    </message>
    <message>
        <location filename="../src/app/end_of_game_sequence.cpp" line="+45"/>
        <source>No more plays. Game over: the game score %1 is below the %2 entry fee.</source>
        <translation>Keine Züge mehr. Spiel vorbei: Der Spielstand %1 liegt unter dem Einsatz von %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No more plays. You won with a game score of %1.</source>
        <translation>Keine Züge mehr. Du hast mit einem Spielstand von %1 gewonnen.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No more plays.  You Won!!!</source>
        <translation>Keine Züge mehr.  Gewonnen!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing to calculate final score ...</source>
        <translation>Das Endergebnis wird berechnet ...</translation>
    </message>
    <message>
        <location filename="../src/app/play_sequence.cpp" line="+229"/>
        <source>The game score has reached the %1 entry fee.</source>
        <translation>Der Spielstand hat den Einsatz von %1 erreicht.</translation>
    </message>
    <message>
        <location filename="../src/app/game_table_timer.cpp" line="+23"/>
        <source>  Timer Bonus: NONE  </source>
        <extracomment>The timer panel once the bonus has run out; the blanks keep the text off the panel&apos;s edges.</extracomment>
        <translation>  Zeitbonus: KEINER  </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Timer Bonus: %1  </source>
        <extracomment>The timer panel; %1 is a dollar amount. The blanks keep the text off the panel&apos;s edges.</extracomment>
        <translation>  Zeitbonus: %1  </translation>
    </message>
    <message>
        <location filename="../src/app/game_table_resume.cpp" line="+208"/>
        <source>The game you left unfinished could not be read back, so a new game is dealt. Its file is kept as %1.</source>
        <extracomment>%1 is the file the kept game was read from, now renamed.</extracomment>
        <translation>Das unvollendete Spiel konnte nicht wieder gelesen werden, daher wird ein neues Spiel ausgeteilt. Seine Datei bleibt als %1 erhalten.</translation>
    </message>
    <message>
        <location filename="../src/app/play_sequence_announcements.cpp" line="+27"/>
        <source>Play undone: %1. Game score %2.</source>
        <translation>Zug zurückgenommen: %1. Spielstand %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play undone: joker play. Game score %1.</source>
        <translation>Zug zurückgenommen: Jokerzug. Spielstand %1.</translation>
    </message>
    <message>
        <location filename="../src/app/deal_sequence.cpp" line="+21"/>
        <source>Deal %1, %2 paid. Bankroll %3.</source>
        <translation>Blatt %1, %2 bezahlt. Guthaben %3.</translation>
    </message>
    <message>
        <location filename="../src/app/game_table_reading.cpp" line="+21"/>
        <source>Game score %1. Bankroll %2. Timer bonus %3.</source>
        <translation>Spielstand %1. Guthaben %2. Zeitbonus %3.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No card framed: an arrow key puts the frame on the board.</source>
        <translation>Keine Karte im Rahmen: Eine Pfeiltaste setzt den Rahmen aufs Spielfeld.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, marked</source>
        <translation>%1, markiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Column %1, top to bottom: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its cards from the top down, parted by semicolons.</extracomment>
        <translation>Spalte %1, von oben nach unten: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Marked, 1 card marked</source>
        <translation>Markiert, 1 Karte markiert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Marked, %1 cards marked</source>
        <translation>Markiert, %1 Karten markiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unmarked, no cards marked</source>
        <translation>Markierung entfernt, keine Karte markiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unmarked, 1 card marked</source>
        <translation>Markierung entfernt, 1 Karte markiert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unmarked, %1 cards marked</source>
        <translation>Markierung entfernt, %1 Karten markiert</translation>
    </message>
</context>
<context>
    <name>zandrel::HandDefinitions</name>
    <message>
        <location filename="../src/rules/hand_definitions.cpp" line="+18"/>
        <source>1 PAIR<byte value="xd"/><byte value="xd"/>2 cards that are alike.<byte value="xd"/><byte value="xd"/>Example:  2 Fives<byte value="xd"/></source>
        <extracomment>A hand&apos;s pop-up: its name in capitals, then lines parted by carriage returns.</extracomment>
        <translation>PAAR<byte value="xd"/><byte value="xd"/>2 Karten mit demselben Wert.<byte value="xd"/><byte value="xd"/>Beispiel:  2 Fünfen<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 PAIRS<byte value="xd"/><byte value="xd"/>2 sets of cards that are alike.<byte value="xd"/><byte value="xd"/>Example:  2 Jacks and 2 Fives<byte value="xd"/></source>
        <translation>ZWEI PAARE<byte value="xd"/><byte value="xd"/>Zweimal 2 Karten mit demselben Wert.<byte value="xd"/><byte value="xd"/>Beispiel:  2 Buben und 2 Fünfen<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 OF A KIND<byte value="xd"/><byte value="xd"/>3 cards of the same value.<byte value="xd"/><byte value="xd"/>Example:  3 Sevens<byte value="xd"/></source>
        <translation>DRILLING<byte value="xd"/><byte value="xd"/>3 Karten mit demselben Wert.<byte value="xd"/><byte value="xd"/>Beispiel:  3 Siebenen<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>STRAIGHT<byte value="xd"/><byte value="xd"/>A set of 5 sequential cards.<byte value="xd"/>(They do not have to be of the same suit.)<byte value="xd"/><byte value="xd"/>Example:  Three, Four, Five, Six, and Seven</source>
        <translation>STRASSE<byte value="xd"/><byte value="xd"/>5 Karten in lückenloser Folge.<byte value="xd"/>(Sie müssen nicht dieselbe Farbe haben.)<byte value="xd"/><byte value="xd"/>Beispiel:  Drei, Vier, Fünf, Sechs und Sieben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FLUSH<byte value="xd"/><byte value="xd"/>A set of any 5 cards all of the same suit.<byte value="xd"/><byte value="xd"/>Example:  5 Spades<byte value="xd"/></source>
        <translation>FLUSH<byte value="xd"/><byte value="xd"/>Beliebige 5 Karten, alle in derselben Farbe.<byte value="xd"/><byte value="xd"/>Beispiel:  5 Pik<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FULL HOUSE<byte value="xd"/><byte value="xd"/>The hand contains both a pair and a three of a kind.<byte value="xd"/>(Both the Pair and the Three of a Kind can be of any value.)<byte value="xd"/><byte value="xd"/>Example:  2 Fives and 3 Queens</source>
        <translation>FULL HOUSE<byte value="xd"/><byte value="xd"/>Die Hand enthält ein Paar und einen Drilling.<byte value="xd"/>(Paar und Drilling können jeden Wert haben.)<byte value="xd"/><byte value="xd"/>Beispiel:  2 Fünfen und 3 Damen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4 OF A KIND<byte value="xd"/><byte value="xd"/>The hand contains 4 cards of the same value.<byte value="xd"/>(They do not have to be of the same suit.)<byte value="xd"/><byte value="xd"/>Example:  4 Kings</source>
        <translation>VIERLING<byte value="xd"/><byte value="xd"/>Die Hand enthält 4 Karten mit demselben Wert.<byte value="xd"/>(Sie müssen nicht dieselbe Farbe haben.)<byte value="xd"/><byte value="xd"/>Beispiel:  4 Könige</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>STRAIGHT FLUSH<byte value="xd"/><byte value="xd"/>A hand that can be arranged into a set of 5 sequential cards<byte value="xd"/>which are also of the same suit.  In other words, both a straight and a flush.<byte value="xd"/><byte value="xd"/>Example:  Three, Four, Five, Six, and Seven, AND they are all Clubs.</source>
        <translation>STRAIGHT FLUSH<byte value="xd"/><byte value="xd"/>Eine Hand, die sich zu 5 Karten in lückenloser Folge ordnen lässt,<byte value="xd"/>die außerdem dieselbe Farbe haben.  Also Straße und Flush zugleich.<byte value="xd"/><byte value="xd"/>Beispiel:  Drei, Vier, Fünf, Sechs und Sieben, UND alle sind Kreuz.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ROYAL FLUSH<byte value="xd"/><byte value="xd"/>5 cards containing a Ten, Jack, Queen, King, and Ace,<byte value="xd"/>AND they are all of the same suit.<byte value="xd"/><byte value="xd"/>Example:  Ten, Jack, Queen, King, and Ace, AND they are all Hearts.</source>
        <translation>ROYAL FLUSH<byte value="xd"/><byte value="xd"/>5 Karten: eine Zehn, ein Bube, eine Dame, ein König und ein Ass,<byte value="xd"/>UND alle haben dieselbe Farbe.<byte value="xd"/><byte value="xd"/>Beispiel:  Zehn, Bube, Dame, König und Ass, UND alle sind Herz.</translation>
    </message>
</context>
<context>
    <name>zandrel::HandKind</name>
    <message>
        <location filename="../src/scoring/hand_kind.h" line="+36"/>
        <source>1 Pair</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Paar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 Pairs</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 of a Kind</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Drilling</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Straight</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Straße</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flush</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Flush</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full House</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Full House</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4 of a Kind</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Vierling</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Straight Flush</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Royal Flush</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Royal Flush</translation>
    </message>
</context>
<context>
    <name>zandrel::HelpMenu</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="+30"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overview/&amp;Quick Start</source>
        <translation>Überblick/&amp;Schnellstart</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check For &amp;Updates</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Zandrel</translation>
    </message>
</context>
<context>
    <name>zandrel::HelpWindow</name>
    <message>
        <location filename="../src/shell/qt/help_window.cpp" line="+43"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;h2&gt;This help page is missing&lt;/h2&gt;&lt;p&gt;The page &lt;b&gt;%1&lt;/b&gt; could not be found in the help folder. Use &lt;b&gt;Back&lt;/b&gt; or the contents to go on reading.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>Shown in place of a help page that is missing: %1 is the page&apos;s file name, &quot;Back&quot; names the Help window&apos;s button.</extracomment>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Diese Hilfeseite fehlt&lt;/h2&gt;&lt;p&gt;Die Seite &lt;b&gt;%1&lt;/b&gt; wurde im Hilfeordner nicht gefunden. Lies mit &lt;b&gt;Zurück&lt;/b&gt; oder über den Inhalt weiter.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 Help</source>
        <extracomment>The Help window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Hilfe zu %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&amp;Contents</source>
        <extracomment>A button of the Help window, whose three buttons&apos; access keys differ from each other.</extracomment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Contents</source>
        <extracomment>The first entry of the Help window&apos;s list of pages: the page that lists them all.</extracomment>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 - %2</source>
        <extracomment>The Help window&apos;s title while it shows a page: %1 is the window&apos;s own title (&quot;Zandrel Help&quot;), %2 the page&apos;s title.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The help pages of %1 could not be found.<byte value="xd"/><byte value="xd"/>They belong in the folder %2<byte value="xd"/><byte value="xd"/>Installing the game again puts them back.</source>
        <extracomment>%1 is the program&apos;s name, %2 the help folder&apos;s path. Carriage returns break the lines.</extracomment>
        <translation>Die Hilfeseiten von %1 wurden nicht gefunden.<byte value="xd"/><byte value="xd"/>Sie gehören in den Ordner %2<byte value="xd"/><byte value="xd"/>Wenn du das Spiel neu installierst, sind sie wieder da.</translation>
    </message>
</context>
<context>
    <name>zandrel::HintText</name>
    <message>
        <location filename="../src/rules/hint_text.cpp" line="+31"/>
        <source> You don&apos;t need a hint for this Zandrel, <byte value="xd"/>    Look at the cards and don&apos;t be such a Joker!</source>
        <extracomment>The hint rhyme for a joker on the board: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Schau auf die Karten, da lacht dich einer an: <byte value="xd"/>    ein Joker, der nur wartet, dass er gehen kann!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> We read in the Bible that Noah had a bunch:<byte value="xd"/>    if you can&apos;t find one of these, then you must be out to lunch!</source>
        <extracomment>The hint rhyme for a pair: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> In Noahs Arche zogen die Tiere paarweise ein:<byte value="xd"/>    wer hier kein Paar findet, muss wohl in Gedanken sein!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Double - Double:<byte value="xd"/>    four twins in trouble.</source>
        <extracomment>The hint rhyme for two pairs: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Doppelt gemoppelt:<byte value="xd"/>    vier Zwillinge, verkoppelt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> You don&apos;t need a hint, it&apos;s in front of your nose:<byte value="xd"/>    look for five strangers wearing the same clothes.</source>
        <extracomment>The hint rhyme for a flush: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Es liegt dir vor der Nase, du musst nur richtig sehen:<byte value="xd"/>    such fünf Fremde, die im gleichen Kleide gehen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> The answer you seek is the answer I bring:<byte value="xd"/>    look for the five who are straight as a string.</source>
        <extracomment>The hint rhyme for a straight: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Die Antwort, die du suchst, kommt prompt und wie bestellt:<byte value="xd"/>    such fünf, die Stufe für Stufe wie eine Treppe aufgestellt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> These five may begin to question your loyalty:<byte value="xd"/>    always bow down in the presence of royalty.</source>
        <extracomment>The hint rhyme for a royal or high straight: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Diese fünf prüfen, ob du treu bist und korrekt:<byte value="xd"/>    vor Hoheiten verbeugt man sich, sobald man sie entdeckt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sorry, there are no valid plays left.</source>
        <translation>Leider sind keine gültigen Züge mehr übrig.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>NOTE: Each hint adds 9 seconds to the game clock, which takes $45 from the &apos;Timer Bonus&apos;.  If you&apos;re stuck, it may be a small price to pay for a quick hint (the choice is yours).</source>
        <extracomment>A hint adds 9 seconds to the clock, and each second takes $5 from the Timer Bonus.</extracomment>
        <translation>ANMERKUNG: Jeder Hinweis schlägt 9 Sekunden auf die Spieluhr auf, was $45 vom „Zeitbonus“ abzieht.  Wenn du nicht weiterkommst, ist das vielleicht ein kleiner Preis für einen schnellen Hinweis (du hast die Wahl).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game Hint</source>
        <translation>Spielhinweis</translation>
    </message>
</context>
<context>
    <name>zandrel::HistoryWindow</name>
    <message>
        <location filename="../src/scoring/qt/history_window.cpp" line="+37"/>
        <location line="+70"/>
        <source>none</source>
        <translation>keins</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>History of %1</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Verlauf von %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Games, the latest first:</source>
        <translation>Spie&amp;le, das neueste zuerst:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Play This Deal Again</source>
        <translation>Dieses Blatt &amp;erneut spielen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Games won</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Win rate</source>
        <extracomment>%1 is a whole number of percent.</extracomment>
        <translation>Gewinnquote</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current winning streak</source>
        <translation>Aktuelle Siegesserie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest winning streak</source>
        <translation>Längste Siegesserie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best final score</source>
        <translation>Bestes Endergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average final score</source>
        <translation>Durchschnittliches Endergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total won</source>
        <translation>Insgesamt gewonnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total paid in entry fees</source>
        <translation>Insgesamt gezahlte Einsätze</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Figures of your games</source>
        <translation>Zahlen deiner Spiele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+14"/>
        <source>Bankroll after each game</source>
        <translation>Guthaben nach jedem Spiel</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>No game finished yet</source>
        <translation>Noch kein Spiel beendet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bankroll in dollars</source>
        <translation>Guthaben in Dollar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Chart of your bankroll after each game</source>
        <translation>Diagramm deines Guthabens nach jedem Spiel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No game has been finished yet, so there is no bankroll to draw.</source>
        <translation>Es wurde noch kein Spiel beendet, daher gibt es kein Guthaben zu zeichnen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One game has been finished so far; the bankroll after it was %1.</source>
        <extracomment>%1 is the bankroll.</extracomment>
        <translation>Bisher wurde ein Spiel beendet; danach betrug das Guthaben %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>Over %n games the bankroll went from %1 after the first to %2 after the last. It was highest at %3, after game %4, and lowest at %5, after game %6.</source>
        <extracomment>%n is the number of games, always two or more; %1 the bankroll after the first game, %2 after the last; %3 the highest bankroll and %4 the game it followed; %5 the lowest and %6 its game.</extracomment>
        <translation>
            <numerusform>Über %n Spiele ging das Guthaben von %1 nach dem ersten auf %2 nach dem letzten. Am höchsten war es mit %3 nach Spiel %4, am niedrigsten mit %5 nach Spiel %6.</numerusform>
            <numerusform>Über %n Spiele ging das Guthaben von %1 nach dem ersten auf %2 nach dem letzten. Am höchsten war es mit %3 nach Spiel %4, am niedrigsten mit %5 nach Spiel %6.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your games, the latest first</source>
        <translation>Deine Spiele, das neueste zuerst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Enter on a game, or click its deal number, to play that deal again.</source>
        <translation>Drücke die Eingabetaste auf einem Spiel oder klicke auf seine Blattnummer, um dieses Blatt erneut zu spielen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deal</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Final score</source>
        <translation>Endergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bankroll after</source>
        <translation>Guthaben danach</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hints</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Play deal %1 again</source>
        <extracomment>A deal&apos;s number in the list of games; %1 is the number.</extracomment>
        <translation>Blatt %1 erneut spielen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
</context>
<context>
    <name>zandrel::LiveWinStatus</name>
    <message>
        <location filename="../src/app/live_win_status.cpp" line="+112"/>
        <source>This deal can still be won</source>
        <translation>Dieses Blatt ist noch zu gewinnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No winning line left</source>
        <translation>Kein Gewinnweg mehr</translation>
    </message>
</context>
<context>
    <name>zandrel::MainWindow</name>
    <message>
        <location filename="../src/app/main_window.cpp" line="+153"/>
        <source>Do you want to forfeit the current game and the %1 entry fee?</source>
        <extracomment>%1 is the entry fee, a dollar amount.</extracomment>
        <translation>Willst du das laufende Spiel und den Einsatz von %1 aufgeben?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit Current Game?</source>
        <translation>Laufendes Spiel beenden?</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_startup.cpp" line="+33"/>
        <source>Another copy of Zandrel is using the game&apos;s data -- close it and start the game again, or, if you feel no other copy is running, just restart your computer to correct this problem.</source>
        <translation>Ein anderes Zandrel benutzt gerade die Daten des Spiels -- schließe es und starte das Spiel erneut, oder, wenn du meinst, dass kein anderes läuft, starte einfach den Computer neu, um das Problem zu beheben.</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_help.cpp" line="+26"/>
        <source>Sound on</source>
        <translation>Sound an</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound off</source>
        <translation>Sound aus</translation>
    </message>
</context>
<context>
    <name>zandrel::MarkPicture</name>
    <message>
        <location filename="../src/board/qt/mark_picture.cpp" line="+43"/>
        <source>PLAY</source>
        <extracomment>The word on the small tag that marks a card for play; about 4 capitals fit.</extracomment>
        <translation>ZUG</translation>
    </message>
</context>
<context>
    <name>zandrel::MenuBar</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="-69"/>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>zandrel::MessageWindow</name>
    <message>
        <location filename="../src/rules/qt/message_window.cpp" line="+118"/>
        <source>No more plays.  You won!</source>
        <translation>Keine Züge mehr.  Gewonnen!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing to calculate final score ...</source>
        <translation>Das Endergebnis wird berechnet ...</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerListFileMenu</name>
    <message>
        <location filename="../src/players/qt/player_list_window.cpp" line="+141"/>
        <source>&amp;Add a Player</source>
        <translation>Spieler &amp;hinzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Delete Player</source>
        <translation>Spieler &amp;löschen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerListHelpMenu</name>
    <message>
        <location line="+34"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Overview/&amp;Quick Start</source>
        <translation>Überblick/&amp;Schnellstart</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check for &amp;Updates</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Zandrel</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerListMenuBar</name>
    <message>
        <location line="-62"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerListViewMenu</name>
    <message>
        <location line="-3"/>
        <source>&amp;Top Ten List</source>
        <translation>&amp;Bestenliste</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerMoney</name>
    <message>
        <location filename="../src/players/player_status.cpp" line="+32"/>
        <source>Player: %1     Bankroll: %2</source>
        <extracomment>The main window&apos;s status line: %1 is the player&apos;s name, %2 the bankroll in dollars. The five blanks part the two.</extracomment>
        <translation>Spieler: %1     Guthaben: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Player: %1     Bankroll: %2     Average Score: %3</source>
        <extracomment>The main window&apos;s status line: %1 is the player&apos;s name, %2 the bankroll and %3 the average score, both in dollars. The five blanks part the three.</extracomment>
        <translation>Spieler: %1     Guthaben: %2     Durchschnitt: %3</translation>
    </message>
</context>
<context>
    <name>zandrel::PulseStream</name>
    <message>
        <location filename="../src/shell/qt/pulse_stream.cpp" line="+81"/>
        <source>Sound effects</source>
        <translation>Soundeffekte</translation>
    </message>
</context>
<context>
    <name>zandrel::RefusalReason</name>
    <message>
        <location filename="../src/rules/refusal_reason.cpp" line="+10"/>
        <source>Not a poker hand</source>
        <translation>Keine Pokerhand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cards do not touch</source>
        <translation>Die Karten berühren sich nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A joker plays alone or with one other card</source>
        <translation>Ein Joker geht nur allein oder mit einer anderen Karte</translation>
    </message>
    <message>
        <location filename="../src/rules/refusal_reason.h" line="+15"/>
        <source>Five cards already marked</source>
        <translation>Schon fünf Karten markiert</translation>
    </message>
</context>
<context>
    <name>zandrel::ScoreTable</name>
    <message>
        <location filename="../src/scoring/qt/scoreboard_accessibility.cpp" line="+17"/>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Hands made</source>
        <translation>Gemachte Hände</translation>
    </message>
</context>
<context>
    <name>zandrel::ScoreboardSteps</name>
    <message>
        <location filename="../src/scoring/scoreboard_steps.cpp" line="+20"/>
        <source>Amazing!!!  You cleared ALL of the cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Unglaublich!!!  Du hast ALLE Karten abgeräumt!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wow!!!  You cleared all but 1 card!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Wow!!!  Du hast alle Karten bis auf eine abgeräumt!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Great Job!!!  You cleared all but 2 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Klasse gemacht!!!  Du hast alle Karten bis auf 2 abgeräumt!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WOW!!!  You cleared all but 3 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>WOW!!!  Du hast alle Karten bis auf 3 abgeräumt!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superb!!!  You cleared all but 4 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Hervorragend!!!  Du hast alle Karten bis auf 4 abgeräumt!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very nice!!!  You cleared all but 5 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Sehr schön!!!  Du hast alle Karten bis auf 5 abgeräumt!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good Job!!!  You cleared all but 6 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Gut gemacht!!!  Du hast alle Karten bis auf 6 abgeräumt!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sweet!!!  You cleared all but 7 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Prima!!!  Du hast alle Karten bis auf 7 abgeräumt!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not Bad!!!  You cleared all but 8 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Nicht schlecht!!!  Du hast alle Karten bis auf 8 abgeräumt!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good!!!  You cleared all but 9 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Gut!!!  Du hast alle Karten bis auf 9 abgeräumt!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pretty Good!!!  You cleared all but 10 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Ziemlich gut!!!  Du hast alle Karten bis auf 10 abgeräumt!  </translation>
    </message>
    <message>
        <location line="+76"/>
        <source>You have just earned a %1 bonus.</source>
        <extracomment>Follows the praise for clearing the board; %1 is the bonus in dollars.</extracomment>
        <translation>Du hast dir gerade einen Bonus von %1 verdient.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 Number of Different Hands (?) x %2 . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line before its count: %1 is the line&apos;s mark, %2 the bonus per hand. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Verschiedene Hände (?) x %2 . . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 Number of Different Hands (%2) x %3 . . . . . . . . . . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line: %1 is the line&apos;s mark, %2 the number of different hands made, %3 the bonus per hand. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Verschiedene Hände (%2) x %3 . . . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 Cards Removed (?) x %2 . . . . . . . . . . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line before its count: %1 is the line&apos;s mark, %2 the bonus per card. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Entfernte Karten (?) x %2 . . . . . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 Cards Removed (%2) x %3 . . . . . . . . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line: %1 is the line&apos;s mark, %2 the number of cards removed, %3 the bonus per card. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Entfernte Karten (%2) x %3 . . . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 Cards Removed (%2) x %3 + %4 . . . . . . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line: %1 is the line&apos;s mark, %2 the number of cards removed, %3 the bonus per card, %4 the bonus for clearing the board. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Entfernte Karten (%2) x %3 + %4 . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 Timer Bonus . . . . . . . . . . . . . . . . . . . . . . . . . . . . .</source>
        <extracomment>A scoreboard line: %1 is the line&apos;s mark. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Zeitbonus . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .</translation>
    </message>
</context>
<context>
    <name>zandrel::Staleness</name>
    <message numerus="yes">
        <location filename="../src/shell/staleness.cpp" line="+54"/>
        <source>NOTE: %1 version %2 was compiled on %3 and, therefore, is %4 days old.<byte value="xd"/><byte value="xd"/>Would you like to check for a more recent version now?</source>
        <extracomment>%1 is the program&apos;s name, %2 its version number, %3 the date it was built, %4 how many days ago that was (always 181 or more). Carriage returns break the lines.</extracomment>
        <translation>
            <numerusform>ANMERKUNG: %1 Version %2 wurde am %3 erstellt und ist daher %4 Tag alt.<byte value="xd"/><byte value="xd"/>Möchtest du jetzt nach einer neueren Version suchen?</numerusform>
            <numerusform>ANMERKUNG: %1 Version %2 wurde am %3 erstellt und ist daher %4 Tage alt.<byte value="xd"/><byte value="xd"/>Möchtest du jetzt nach einer neueren Version suchen?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Version Check</source>
        <translation>Versionsprüfung</translation>
    </message>
</context>
<context>
    <name>zandrel::StatusBar</name>
    <message>
        <location filename="../src/app/status_bar.cpp" line="+24"/>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+21"/>
        <source>Game score</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Game:  %1</source>
        <extracomment>The game&apos;s score in the status bar; %1 is a dollar amount.</extracomment>
        <translation>Spiel:  %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game score, entry fee reached</source>
        <translation>Spielstand, Einsatz erreicht</translation>
    </message>
</context>
<context>
    <name>zandrel::StorageProblemReporter</name>
    <message>
        <location filename="../src/players/storage_problem_reporter.cpp" line="+23"/>
        <source>You may go on playing: the game keeps your bankroll and preferences and tries to save them again at every change, but money won or lost may be gone when the game closes before the folder takes it.</source>
        <translation>Du kannst weiterspielen: Das Spiel behält dein Guthaben und deine Einstellungen und versucht bei jeder Änderung erneut, sie zu speichern, aber gewonnenes oder verlorenes Geld kann verloren gehen, wenn das Spiel endet, bevor der Ordner es aufnimmt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You may go on playing: the game keeps the high scores and tries to save them again at every change, but a new high score may be gone when the game closes before the folder takes it.</source>
        <translation>Du kannst weiterspielen: Das Spiel behält die Bestenliste und versucht bei jeder Änderung erneut, sie zu speichern, aber ein neuer Eintrag in der Bestenliste kann verloren gehen, wenn das Spiel endet, bevor der Ordner ihn aufnimmt.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Zandrel cannot keep its data in the folder<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reason: %2 (%3).</source>
        <extracomment>%1 is a folder&apos;s path, %2 why the system refused (a sentence of its own, no full stop), %3 the file&apos;s name. Carriage returns break the lines.</extracomment>
        <translation>Zandrel kann seine Daten nicht in diesem Ordner ablegen:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Grund: %2 (%3).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The players file could not be read, so no player is listed.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reason: %2.<byte value="xd"/><byte value="xd"/>The file is left exactly as it is: the game does not write over it. Move it away or mend it, then start the game again to see its players.</source>
        <extracomment>%1 is the players file&apos;s path, %2 why the system refused (no full stop of its own). Carriage returns break the lines.</extracomment>
        <translation>Die Spielerdatei konnte nicht gelesen werden, deshalb steht kein Spieler in der Liste.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Grund: %2.<byte value="xd"/><byte value="xd"/>Die Datei bleibt genau so, wie sie ist: Das Spiel überschreibt sie nicht. Verschiebe oder repariere sie und starte das Spiel dann erneut, um ihre Spieler zu sehen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Players Not Read</source>
        <translation>Spieler nicht gelesen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The high scores file could not be read, so no high score is listed.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reason: %2.<byte value="xd"/><byte value="xd"/>The file is left exactly as it is: the game does not write over it, and no score enters it. Move it away or mend it, then start the game again to see its high scores.</source>
        <extracomment>%1 is the top ten file&apos;s path, %2 why the system refused (no full stop of its own). Carriage returns break the lines.</extracomment>
        <translation>Die Bestenliste konnte nicht gelesen werden, deshalb steht kein Ergebnis in der Liste.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Grund: %2.<byte value="xd"/><byte value="xd"/>Die Datei bleibt genau so, wie sie ist: Das Spiel überschreibt sie nicht, und kein Ergebnis kommt hinein. Verschiebe oder repariere sie und starte das Spiel dann erneut, um ihre Ergebnisse zu sehen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>High Scores Not Read</source>
        <translation>Bestenliste nicht gelesen</translation>
    </message>
    <message numerus="yes">
        <location line="+36"/>
        <source>Part of the players file cannot be read as players, so it is set aside and not listed.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Lines set aside: %n<byte value="xd"/>Line numbers: %2<byte value="xd"/><byte value="xd"/>What is set aside stays in the file exactly as it is: the game does not write over it. Mend it or move it away, then start the game again to see its players.</source>
        <extracomment>%n is how many lines were set aside, %1 the players file&apos;s path, %2 the numbers of those lines in the file, such as &quot;3, 7&quot;. Carriage returns break the lines.</extracomment>
        <translation>
            <numerusform>Ein Teil der Spielerdatei lässt sich nicht als Spieler lesen, deshalb wird er beiseitegelegt und nicht aufgeführt.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Beiseitegelegte Zeile: %n<byte value="xd"/>Zeilennummer: %2<byte value="xd"/><byte value="xd"/>Was beiseitegelegt ist, bleibt genau so in der Datei, wie es ist: Das Spiel überschreibt es nicht. Repariere oder verschiebe es und starte das Spiel dann erneut, um seine Spieler zu sehen.</numerusform>
            <numerusform>Ein Teil der Spielerdatei lässt sich nicht als Spieler lesen, deshalb wird er beiseitegelegt und nicht aufgeführt.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Beiseitegelegte Zeilen: %n<byte value="xd"/>Zeilennummern: %2<byte value="xd"/><byte value="xd"/>Was beiseitegelegt ist, bleibt genau so in der Datei, wie es ist: Das Spiel überschreibt es nicht. Repariere oder verschiebe es und starte das Spiel dann erneut, um seine Spieler zu sehen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Players Set Aside</source>
        <translation>Spieler beiseitegelegt</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Game Data Not Saved</source>
        <translation>Spieldaten nicht gespeichert</translation>
    </message>
    <message>
        <location line="-162"/>
        <source>You may go on playing: your bankroll and the high scores are kept as ever. The game tries again at every change to enter the games just played into your history, but they may be missing from it when the game closes before the database takes them.</source>
        <translation>Du kannst weiterspielen: Dein Guthaben und die Bestenliste bleiben erhalten wie immer. Das Spiel versucht bei jeder Änderung erneut, die eben gespielten Spiele in deinen Verlauf einzutragen, doch sie können darin fehlen, wenn das Spiel endet, bevor die Datenbank sie aufnimmt.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The history of your games could not be read: the database is damaged or not one of this game&apos;s.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>It is set aside exactly as it was, under<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>and a new history begins with the next game. The players and their bankrolls are not touched.</source>
        <extracomment>%1 is the history database&apos;s path, %2 the path it was moved to. Carriage returns break the lines.</extracomment>
        <translation>Der Verlauf deiner Spiele konnte nicht gelesen werden: Die Datenbank ist beschädigt oder stammt nicht von diesem Spiel.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Sie wird genau so, wie sie war, beiseitegelegt unter<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>und mit dem nächsten Spiel beginnt ein neuer Verlauf. Die Spieler und ihr Guthaben bleiben unberührt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>History Set Aside</source>
        <translation>Verlauf beiseitegelegt</translation>
    </message>
</context>
<context>
    <name>zandrel::Toolbar</name>
    <message>
        <location filename="../src/app/toolbar.cpp" line="+26"/>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player List</source>
        <translation>Spielerliste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo Last Move</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game Stats</source>
        <translation>Spielstatistik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause Game</source>
        <translation>Spiel pausieren</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Use &amp;Sound Effects</source>
        <translation>Sound&amp;effekte</translation>
    </message>
    <message>
        <location line="+25"/>
        <source> High Scores </source>
        <extracomment>The captions that show over the toolbar&apos;s buttons; the blanks keep them off the caption&apos;s edges.</extracomment>
        <translation> Bestenliste </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Player List </source>
        <translation> Spielerliste </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Undo Last Move </source>
        <translation> Zurücknehmen </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Game Stats </source>
        <translation> Spielstatistik </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Hint </source>
        <translation> Hinweis </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Help </source>
        <translation> Hilfe </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Pause Game </source>
        <translation> Pause </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Restart Game</source>
        <translation> Neu starten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Start New Game</source>
        <translation> Neues Spiel</translation>
    </message>
</context>
<context>
    <name>zandrel::TopTenSaves</name>
    <message>
        <location filename="../src/scoring/top_ten_saves.cpp" line="+31"/>
        <source>The high scores were not reset: the game does not write over a high scores file it could not read.</source>
        <translation>Die Bestenliste wurde nicht zurückgesetzt: Das Spiel überschreibt keine Bestenliste, die es nicht lesen konnte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High Scores Not Reset</source>
        <translation>Bestenliste nicht zurückgesetzt</translation>
    </message>
</context>
<context>
    <name>zandrel::TopTenStartup</name>
    <message>
        <location filename="../src/scoring/top_ten_startup.cpp" line="+67"/>
        <source>The Top Ten High Scores have not been added to in over 15 days.  Would you like to clear them now?</source>
        <translation>Seit über 15 Tagen ist niemand mehr auf die Bestenliste gekommen.  Möchtest du sie jetzt leeren?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear High Scores?</source>
        <translation>Bestenliste leeren?</translation>
    </message>
</context>
<context>
    <name>zandrel::UpdateCheck</name>
    <message>
        <location filename="../src/shell/update_check.cpp" line="+20"/>
        <source>ERROR: Although some updates may exist, you must be logged in as an &apos;Administrator&apos; of this system to make any updates.  Please log in as a system &apos;Administrator&apos; and try again.  </source>
        <extracomment>Keep the two blanks at the end.</extracomment>
        <translation>FEHLER: Vielleicht gibt es Updates, aber um sie zu installieren, musst du als „Administrator“ dieses Systems angemeldet sein.  Bitte melde dich als „Administrator“ des Systems an und versuche es erneut.  </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Administrator Privileges Error</source>
        <translation>Fehler: Administratorrechte fehlen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your web browser should be pointing to information showing the most recent updates.  If there is a later version of the program with updates or new features that you would like, you are encouraged to download and install that version before continuing.<byte value="xd"/><byte value="xd"/>Select &apos;Yes&apos; if you are satisfied with the version you have and wish to continue now.  Select &apos;No&apos; if you do not have the latest version and wish to download and install the latest version before your continue.</source>
        <extracomment>Follows the line &quot;You currently have (program) version (number)&quot;. &apos;Yes&apos; and &apos;No&apos; name the message&apos;s buttons: use the names the buttons have in the language. Carriage returns break the lines.</extracomment>
        <translation>Dein Webbrowser sollte jetzt die Informationen über die neuesten Updates zeigen.  Wenn es eine neuere Version des Programms mit Updates oder neuen Funktionen gibt, die du haben möchtest, lade diese Version am besten herunter und installiere sie, bevor du weitermachst.<byte value="xd"/><byte value="xd"/>Wähle „Ja“, wenn du mit deiner Version zufrieden bist und jetzt weitermachen willst.  Wähle „Nein“, wenn du nicht die neueste Version hast und sie herunterladen und installieren willst, bevor du weitermachst.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Version Check</source>
        <translation>Versionsprüfung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>An error occured trying to launch your web browser.  This problem is likely because your system does not have a default web browser set up, or you are not connected to the Internet.  It is recommended you try to correct the problem and then try again.  Otherwise, you will need to manually launch your browser and/or connect to the Internet and then go to %1</source>
        <extracomment>%1 is the address of the page of the game&apos;s releases.</extracomment>
        <translation>Beim Starten deines Webbrowsers ist ein Fehler aufgetreten.  Wahrscheinlich ist auf deinem System kein Standard-Webbrowser eingerichtet, oder du bist nicht mit dem Internet verbunden.  Versuche am besten, das Problem zu beheben, und probiere es dann noch einmal.  Sonst musst du deinen Browser selbst starten und/oder dich mit dem Internet verbinden und dann diese Seite aufrufen: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error Launching Browser</source>
        <translation>Fehler beim Starten des Browsers</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>You current have %1 version %2</source>
        <extracomment>Opens the message that follows a check for updates from the menu: %1 is the program&apos;s name, %2 its version number. Means the same as &quot;You currently have %1 version %2&quot;.</extracomment>
        <translation>Du hast zurzeit %1 Version %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You currently have %1 version %2</source>
        <extracomment>Opens the message that follows a check for updates offered at start: %1 is the program&apos;s name, %2 its version number.</extracomment>
        <translation>Du hast zurzeit %1 Version %2</translation>
    </message>
</context>
<context>
    <name>zandrel::ViewMenu</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="-17"/>
        <source>Current Game &amp;Stats</source>
        <translation>Spiel&amp;statistik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Player List</source>
        <translation>Spieler&amp;liste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Top Ten Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H&amp;istory of Your Games...</source>
        <translation>&amp;Verlauf deiner Spiele...</translation>
    </message>
    <message>
        <location filename="../src/app/full_screen_command.cpp" line="+14"/>
        <source>&amp;Full Screen</source>
        <translation>V&amp;ollbild</translation>
    </message>
</context>
<context>
    <name>zandrel::frmAbout</name>
    <message>
        <location filename="../src/shell/qt/about_window.cpp" line="+51"/>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Solitaire played with poker hands.</source>
        <translation>Patience mit Pokerhänden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;OK</source>
        <extracomment>A button of the About window, whose two buttons&apos; access keys differ from each other.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for &amp;Updates Online ...</source>
        <translation>Online nach &amp;Updates suchen ...</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>zandrel::frmAddPlayer</name>
    <message>
        <location filename="../src/players/qt/add_player_dialog.cpp" line="+68"/>
        <source>“%1”</source>
        <extracomment>A character refused in a name, quoted as the language quotes; %1 is the character.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add Player&apos;s Name</source>
        <translation>Spieler hinzufügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type the new player&apos;s name:</source>
        <translation>Name des neuen Spielers:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Not allowed in a name: %1</source>
        <translation>Im Namen nicht erlaubt: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Player names can use the letters, digits and signs of Western European languages.</source>
        <translation>Spielernamen können die Buchstaben, Ziffern und Zeichen westeuropäischer Sprachen enthalten.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>A player by the name of  %1 already exists.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Es gibt schon einen Spieler namens %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Player Name Already Exists</source>
        <translation>Spielername schon vergeben</translation>
    </message>
</context>
<context>
    <name>zandrel::frmExample</name>
    <message>
        <location filename="../src/shell/qt/example_window.cpp" line="+33"/>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>In the above example, you would LEFT click once on each of the 10&apos;s, then RIGHT click to make the play.  The 10&apos;s will be removed, and the cards above them will drop down to fill in the holes.</source>
        <extracomment>Under a picture of the board with two tens marked.</extracomment>
        <translation>In diesem Beispiel klickst du mit der LINKEN Maustaste einmal auf jede Zehn und dann mit der RECHTEN, um den Zug zu machen.  Die Zehnen werden entfernt, und die Karten darüber rutschen nach unten in die Lücken.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This is only a picture to provide an example.</source>
        <translation>Das ist nur ein Bild, das als Beispiel dient.</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>With the keyboard, you would move the frame onto each of the 10&apos;s with the arrow keys and press Space on each, then press Enter to make the play.</source>
        <translation>Mit der Tastatur würdest du den Rahmen mit den Pfeiltasten auf jede der Zehnen setzen und jeweils die Leertaste drücken, dann mit der Eingabetaste den Zug machen.</translation>
    </message>
</context>
<context>
    <name>zandrel::frmInstructions</name>
    <message>
        <location filename="../src/shell/qt/instructions_window.cpp" line="+92"/>
        <source>Instructions (Quick Start)</source>
        <translation>Anleitung (Schnellstart)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Do &amp;not show these instructions again at startup for %1</source>
        <extracomment>%1 is the player&apos;s name. The window&apos;s two controls&apos; access keys differ from each other.</extracomment>
        <translation>Diese Anleitung beim Start für %1 &amp;nicht mehr zeigen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The object of the game is to identify poker hands within the deck of cards that has been dealt and evenly spread out face up.  Once a poker hand has been marked to play, the cards that make up the hand are removed, points are awarded, and any cards above them fall down to take their place.  If all the cards in a column are removed, the columns will shift to close the gap.</source>
        <translation>Ziel des Spiels ist es, Pokerhände unter den Karten zu finden, die offen und gleichmäßig ausgeteilt wurden.  Sobald eine Pokerhand zum Ausspielen markiert ist, werden ihre Karten entfernt, es gibt Punkte, und die Karten darüber rutschen nach unten auf ihren Platz.  Sind alle Karten einer Spalte entfernt, rücken die Spalten zusammen und schließen die Lücke.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click here to view the example screen (again).</source>
        <translation>Hier klicken, um das Beispielbild (noch einmal) zu sehen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never give up!!!  The game isn&apos;t over until there are no valid moves remaining -- and the computer will conveniently let you know if that has happened.  If you really get stuck, there are clever hints available from the &quot;View&quot; pull-down menu or on the tool bar (or just press Ctrl-H).</source>
        <extracomment>&quot;View&quot; names the game&apos;s View menu, and Ctrl-H the key that asks for a hint.</extracomment>
        <translation>Gib niemals auf!!!  Das Spiel ist erst vorbei, wenn keine gültigen Züge mehr übrig sind -- und der Computer sagt dir freundlicherweise Bescheid, wenn es so weit ist.  Wenn du wirklich nicht weiterkommst, gibt es clevere Hinweise im Menü „Ansicht“ oder in der Symbolleiste (oder drücke einfach Strg+H).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click here to read additional tips in the Help System ...</source>
        <translation>Hier klicken, um weitere Tipps in der Hilfe zu lesen ...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>With the keyboard, the arrow keys move a frame from card to card, Space marks or unmarks the framed card and Enter plays the marked cards; S reads the score, M the marked cards and C the framed column.</source>
        <translation>Mit der Tastatur bewegen die Pfeiltasten einen Rahmen von Karte zu Karte, die Leertaste markiert die Karte im Rahmen oder nimmt die Markierung weg, und die Eingabetaste spielt die markierten Karten aus; S liest den Spielstand vor, M die markierten Karten und C die Spalte im Rahmen.</translation>
    </message>
</context>
<context>
    <name>zandrel::frmPlayerList</name>
    <message>
        <location filename="../src/players/qt/player_list_window.cpp" line="-63"/>
        <source>Player List: choose who plays</source>
        <translation>Spielerliste: Wähle, wer spielt</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>%1 Player List</source>
        <extracomment>The window&apos;s heading; %1 is the program&apos;s name.</extracomment>
        <translation>%1-Spielerliste</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Player Name:</source>
        <translation>Spielername:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bankroll:</source>
        <translation>Guthaben:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average Score:</source>
        <translation>Durchschnitt:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Close Window</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>GAME IN PROGRESS: The following is a list of players and their current scores.  Please note, however, that you may not change players while a game is in progress.</source>
        <translation>SPIEL LÄUFT: Hier siehst du die Spieler und ihre aktuellen Ergebnisse.  Bitte beachte aber, dass du den Spieler nicht wechseln kannst, solange ein Spiel läuft.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To select a player and begin the game, highlight the player&apos;s name and press Enter on your keyboard, or doublclick the player&apos;s name.  Use the &amp;File pull-down menu above to add or delete players from the list.</source>
        <extracomment>&quot;&amp;File&quot; names the File menu of this window, its access key underlined as the menu&apos;s is.</extracomment>
        <translation>Um einen Spieler zu wählen und das Spiel zu beginnen, klicke seinen Namen an und drücke die Eingabetaste, oder doppelklicke den Namen.  Über das Menü &amp;Datei oben kannst du Spieler hinzufügen oder aus der Liste löschen.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>You may not change players while a game is in progress.  Select the &quot;Close Window&quot; option when you are ready to return to the game.</source>
        <extracomment>&quot;Close Window&quot; names this window&apos;s button.</extracomment>
        <translation>Solange ein Spiel läuft, kannst du den Spieler nicht wechseln.  Wähle „Schließen“, wenn du zum Spiel zurückkehren willst.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GAME IN PROGRESS</source>
        <translation>SPIEL LÄUFT</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please select a player from the list, or add a new one using the &quot;File&quot; pull-down menu.</source>
        <extracomment>&quot;File&quot; names this window&apos;s File menu.</extracomment>
        <translation>Bitte wähle einen Spieler aus der Liste, oder füge über das Menü „Datei“ einen neuen hinzu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+38"/>
        <location line="+31"/>
        <source>No Player Selected</source>
        <translation>Kein Spieler gewählt</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>The new player %1 could not be added.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Der neue Spieler %1 konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player Not Added</source>
        <translation>Spieler nicht hinzugefügt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please select a player from the list.</source>
        <translation>Bitte wähle einen Spieler aus der Liste.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete %1 and his/her bankroll of %2 now?</source>
        <extracomment>%1 is the player&apos;s name, %2 the player&apos;s bankroll in dollars.</extracomment>
        <translation>%1 und das Guthaben von %2 jetzt löschen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete Player?</source>
        <translation>Spieler löschen?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The player %1 could not be deleted.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Der Spieler %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player Not Deleted</source>
        <translation>Spieler nicht gelöscht</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You have not selected a player yet.  Do you wish to exit the game?</source>
        <translation>Du hast noch keinen Spieler gewählt.  Möchtest du das Spiel beenden?</translation>
    </message>
</context>
<context>
    <name>zandrel::frmScoreboard</name>
    <message>
        <location filename="../src/scoring/qt/scoreboard_window.cpp" line="+135"/>
        <source>Final Scoreboard</source>
        <translation>Schlussabrechnung</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 Scoreboard</source>
        <extracomment>The window&apos;s heading; %1 is the program&apos;s name.</extracomment>
        <translation>%1-Abrechnung</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Game Score  . . . . . . . . . . . . . . . . . . . . . . . . . . . .</source>
        <extracomment>A scoreboard line; the dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>Spielstand . . . . . . . . . . . . . . . . . . . . . . . . . . . . .</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>BONUSES</source>
        <extracomment>The heading over the scoreboard&apos;s three bonus lines.</extracomment>
        <translation>BONI</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>FINAL SCORE (Game Score + Bonuses) . . . . . . .</source>
        <extracomment>A scoreboard line; the dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>ENDERGEBNIS (Spielstand + Boni) . . . . . . . . . . .</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;New Deal</source>
        <extracomment>A button of the scoreboard, whose four buttons&apos; access keys differ from each other.</extracomment>
        <translation>&amp;Neues Blatt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Same Deal</source>
        <translation>&amp;Gleiches Blatt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close Window</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit Game</source>
        <translation>Spiel &amp;beenden</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>x %1 =</source>
        <extracomment>A scoreboard row reads &quot;count x value = amount&quot;; %1 is the hand&apos;s value in dollars.</extracomment>
        <translation>x %1 =</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Cards Cleared</source>
        <translation>Karten abgeräumt</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1: %2</source>
        <extracomment>A scoreboard line as it is read out: %1 its words without the dots, %2 its amount.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>zandrel::frmTitle</name>
    <message>
        <location filename="../src/shell/qt/title_window.cpp" line="+122"/>
        <source>Welcome to the game Zandrel</source>
        <translation>Willkommen beim Spiel Zandrel</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Welcome to the ...</source>
        <extracomment>The title&apos;s greeting; the letter tiles of &quot;GAME&quot; and &quot;ZANDREL&quot; follow it below.</extracomment>
        <translation>Willkommen beim ...</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>GAME</source>
        <extracomment>The word the first row of letter tiles spells under the greeting &quot;Welcome to the ...&quot;, one tile per letter, in capitals; the second row spells &quot;ZANDREL&quot;. Up to 7 letters fit side by side.</extracomment>
        <translation>SPIEL</translation>
    </message>
</context>
<context>
    <name>zandrel::frmTopTen</name>
    <message>
        <location filename="../src/scoring/qt/top_ten_window.cpp" line="+95"/>
        <source>Top Ten Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 Top Ten Scores</source>
        <extracomment>The window&apos;s heading; %1 is the program&apos;s name.</extracomment>
        <translation>%1-Bestenliste</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Player                               Score</source>
        <extracomment>The heading over the fixed-pitch columns of names and scores: the blanks put the column names over their columns. Keep it 42 characters, the second name ending at the last.</extracomment>
        <translation>Spieler                           Ergebnis</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Reset Scores</source>
        <translation>Liste &amp;zurücksetzen</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Are you sure you want to reset the list of Top Ten High Scores?</source>
        <translation>Willst du die Bestenliste wirklich zurücksetzen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset High Scores?</source>
        <translation>Bestenliste zurücksetzen?</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>no one yet</source>
        <translation>noch niemand</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The leader is %1, with %2.</source>
        <extracomment>Said as the top ten opens on its leader; %1 the leader&apos;s name, %2 the score.</extracomment>
        <translation>In Führung liegt %1 mit %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are number %1 in the top ten, with %2.</source>
        <extracomment>Said as the top ten opens on the player&apos;s row; %1 is the place (1 to 10), %2 the score.</extracomment>
        <translation>Du bist Nummer %1 der Bestenliste, mit %2.</translation>
    </message>
</context>
</TS>
