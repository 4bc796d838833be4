<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/command_line.cpp" line="+21"/>
        <source>Solitaire played with poker hands.</source>
        <translation>Solitario con le mani di poker.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deal N (1 to 999999999) as the chosen player&apos;s first game.</source>
        <extracomment>--deal&apos;s line in the help; N stands for the number the player gives.</extracomment>
        <translation>Distribuisce N (da 1 a 999999999) come prima partita del giocatore scelto.</translation>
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
Prova «%1 --help» per saperne di più.
</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument that was given.</extracomment>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; is no deal number: give a whole number from 1 to 999999999.</source>
        <extracomment>%1 is what was given after --deal.</extracomment>
        <translation>«%1» non è un numero di smazzata: indica un numero intero da 1 a 999999999.</translation>
    </message>
</context>
<context>
    <name>zandrel::AfterPlay</name>
    <message>
        <location filename="../src/rules/after_play.cpp" line="+10"/>
        <source>Jokers are not wild.  They add to the strategy of the game in that they are &quot;fillers&quot; and can be removed to drop down cards above them.  You may also use Jokers to remove any adjacent card.  To take it one step further, Jokers on the bottom row are special in that you can remove any other card (not just adjacent cards) along with a Joker on the bottom.</source>
        <translation>I jolly non sono carte matte.  Rendono il gioco più strategico perché fanno da &quot;riempitivi&quot; e si possono togliere per far scendere le carte che stanno sopra di loro.  Puoi usare i jolly anche per togliere una carta vicina.  E non è tutto: i jolly nella riga in basso sono speciali, perché insieme a un jolly in basso puoi togliere qualsiasi altra carta (non solo quelle vicine).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About Jokers</source>
        <translation>Nota sui jolly</translation>
    </message>
</context>
<context>
    <name>zandrel::AnalyseDealWindow</name>
    <message>
        <location filename="../src/app/analyse_deal_window.cpp" line="+52"/>
        <source>Analyse Deal</source>
        <translation>Analizza smazzata</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deal %1</source>
        <translation>Smazzata %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your score without the timer bonus: %1</source>
        <translation>Il tuo punteggio senza il bonus tempo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Looking for the best line...</source>
        <translation>Cerco la sequenza migliore...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Show Me</source>
        <translation>&amp;Mostrami</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This deal could be won.</source>
        <translation>Questa smazzata si poteva vincere.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This deal cannot be won.</source>
        <translation>Questa smazzata non si può vincere.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No winning line was found in the time allowed.</source>
        <translation>Nel tempo concesso non è stata trovata nessuna sequenza vincente.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The best possible score: %1 (yours: %2).</source>
        <translation>Il miglior punteggio possibile: %1 (il tuo: %2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The best score found: %1 (yours: %2).</source>
        <translation>Il miglior punteggio trovato: %1 (il tuo: %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Showing the best possible line: %1 (yours: %2).</source>
        <translation>Ecco la migliore partita possibile: %1 (il tuo punteggio: %2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Showing the best line found: %1 (yours: %2).</source>
        <translation>Ecco la migliore partita trovata: %1 (il tuo punteggio: %2).</translation>
    </message>
</context>
<context>
    <name>zandrel::BoardSurface</name>
    <message>
        <location filename="../src/board/qt/board_surface.cpp" line="+29"/>
        <source>Game table</source>
        <translation>Tavolo di gioco</translation>
    </message>
</context>
<context>
    <name>zandrel::BoardTable</name>
    <message>
        <location filename="../src/board/qt/board_accessibility.cpp" line="+192"/>
        <source>Board</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No cards marked</source>
        <translation>Nessuna carta segnata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 card marked: %1</source>
        <translation>1 carta segnata: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cards marked: %2</source>
        <translation>%1 carte segnate: %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Empty</source>
        <translation>Vuota</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Column %1, row %2, empty</source>
        <translation>Colonna %1, riga %2, vuota</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Column %1, row %2, marked</source>
        <translation>Colonna %1, riga %2, segnata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Column %1, row %2, not marked</source>
        <translation>Colonna %1, riga %2, non segnata</translation>
    </message>
</context>
<context>
    <name>zandrel::CardName</name>
    <message>
        <location filename="../src/board/card_library/card_name.cpp" line="+14"/>
        <source>Ace</source>
        <translation>Asso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Six</source>
        <translation>Sei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seven</source>
        <translation>Sette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eight</source>
        <translation>Otto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ten</source>
        <translation>Dieci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jack</source>
        <translation>Fante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queen</source>
        <translation>Donna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>King</source>
        <translation>Re</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name as a screen reader reads it: %1 is its rank (&quot;Ace&quot;), %2 its suit (&quot;Spades&quot;).</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Joker</source>
        <translation>Jolly</translation>
    </message>
</context>
<context>
    <name>zandrel::ChooseDealDialog</name>
    <message>
        <location filename="../src/app/choose_deal_dialog.cpp" line="+14"/>
        <source>Choose Deal</source>
        <translation>Scegli smazzata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of the deal to play (1 to 999,999,999):</source>
        <translation>Numero della smazzata (da 1 a 999.999.999):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deal number</source>
        <translation>Numero della smazzata</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play this deal</source>
        <translation>Gioca questa smazzata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>zandrel::DataFileError</name>
    <message>
        <location filename="../src/common/file_result.cpp" line="+20"/>
        <source>Not a regular file</source>
        <extracomment>Why a data file failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File larger than the game ever writes</source>
        <extracomment>Why a data file failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>File più grande di quelli che il gioco scrive</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A record the file cannot hold</source>
        <extracomment>Why a data file failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Un dato che il file non può contenere</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unknown data file error</source>
        <extracomment>Why a data file failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Errore sconosciuto del file di dati</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Another program is using the history database</source>
        <extracomment>Why the history database failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Un altro programma sta usando il database dello storico</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The history database refused the change</source>
        <extracomment>Why the history database failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Il database dello storico ha rifiutato la modifica</translation>
    </message>
</context>
<context>
    <name>zandrel::DealAgainLine</name>
    <message>
        <location filename="../src/app/deal_again_line.cpp" line="+9"/>
        <source>To deal again, choose New Game in the Game menu (Alt+G, then N).</source>
        <translation>Per distribuire di nuovo, scegli Nuova partita nel menu Partita (Alt+P, poi N).</translation>
    </message>
</context>
<context>
    <name>zandrel::DealCaption</name>
    <message>
        <location filename="../src/app/deal_caption.cpp" line="+9"/>
        <source> - Deal %1</source>
        <translation> - Smazzata %1</translation>
    </message>
</context>
<context>
    <name>zandrel::Folders</name>
    <message>
        <location filename="../src/players/folders.cpp" line="+174"/>
        <source>Zandrel has nowhere to keep its data, so it cannot start.<byte value="xd"/><byte value="xd"/>It keeps its players and high scores in a folder of its own inside your data folder, but neither XDG_DATA_HOME, nor your home folder (HOME), nor the home folder that the system lists for your account names a full path, one that starts with &quot;/&quot; (the root folder itself is not one).<byte value="xd"/><byte value="xd"/>Set HOME to your home folder and start the game again.</source>
        <extracomment>XDG_DATA_HOME and HOME are names of settings of the system, kept as they are. Carriage returns break the lines.</extracomment>
        <translation>Zandrel non ha un posto dove tenere i suoi dati, quindi non può partire.<byte value="xd"/><byte value="xd"/>Tiene i giocatori e i migliori punteggi in una cartella tutta sua dentro la tua cartella dei dati, ma né XDG_DATA_HOME, né la tua cartella home (HOME), né la cartella home che il sistema indica per il tuo account contengono un percorso completo, cioè che comincia con &quot;/&quot; (la cartella radice stessa non vale).<byte value="xd"/><byte value="xd"/>Imposta HOME sulla tua cartella home e avvia di nuovo il gioco.</translation>
    </message>
</context>
<context>
    <name>zandrel::GameMenu</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="+31"/>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose &amp;Deal...</source>
        <translation>Scegli &amp;smazzata...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Analyse Deal...</source>
        <translation>Analizza s&amp;mazzata...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Restart Game</source>
        <translation>&amp;Ricomincia partita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Pause Game</source>
        <translation>&amp;Pausa partita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo Last Move</source>
        <translation>&amp;Annulla ultima mossa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>R&amp;efresh Screen</source>
        <translation>A&amp;ggiorna schermo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use Hand Definition Pop-ups</source>
        <translation>Mostra definizioni delle mani</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Tell Whether the Deal Can Still Be Won</source>
        <translation>Indica se la smazzata si può ancora vincere</translation>
    </message>
</context>
<context>
    <name>zandrel::GameStatsWindow</name>
    <message>
        <location filename="../src/scoring/qt/game_stats_window.cpp" line="+76"/>
        <source>Game Stats</source>
        <translation>Statistiche partita</translation>
    </message>
    <message>
        <location line="+25"/>
        <source> - Game Paused - </source>
        <extracomment>Across the red panel of a paused game; the dashes and blanks frame the words.</extracomment>
        <translation> - Partita in pausa - </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;New Deal</source>
        <extracomment>A button of the game&apos;s statistics window, whose buttons&apos; access keys differ from each other.</extracomment>
        <translation>&amp;Nuova smazzata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Same Deal</source>
        <translation>&amp;Stessa smazzata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit Game</source>
        <translation>&amp;Esci dal gioco</translation>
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
        <translation>Punteggio richiesto . . . . . . . . . . %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game Score . . . . . . . . . . . . . . . . %1</source>
        <extracomment>%1 is the game&apos;s score in dollars. The dots lead to it: keep the four lines of the window equally long.</extracomment>
        <translation>Punteggio partita . . . . . . . . . . . . %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cards Remaining . . . . . . . . . . . . %1</source>
        <extracomment>%1 is how many cards are left on the board. The dots lead to it: keep the four lines of the window equally long.</extracomment>
        <translation>Carte rimaste . . . . . . . . . . . . . . . %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Total Different Hands . . . . . . . . . %1</source>
        <extracomment>%1 is how many kinds of hand the game made. The dots lead to it: keep the four lines of the window equally long.</extracomment>
        <translation>Mani diverse in tutto . . . . . . . . . . %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game Statistics</source>
        <translation>Statistiche della partita</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Close Window</source>
        <translation>&amp;Chiudi finestra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sorry, no more plays.  Entry fee lost: %1</source>
        <extracomment>%1 is the entry fee in dollars.</extracomment>
        <translation>Spiacente, niente più giocate.  Quota d&apos;ingresso persa: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Resume</source>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game Paused</source>
        <translation>Partita in pausa</translation>
    </message>
</context>
<context>
    <name>zandrel::GameTable</name>
    <message>
        <location filename="../src/app/game_table.cpp" line="+52"/>
        <source>Timer bonus</source>
        <translation>Bonus tempo</translation>
    </message>
    <message>
        <location filename="../src/app/play_sequence_announcements.cpp" line="+49"/>
        <source>%1, %2. Game score %3.</source>
        <translation>%1, %2. Punteggio della partita %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Joker play. Game score %1.</source>
        <translation>Giocata col jolly. Punteggio della partita %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Column %1 closed.</source>
        <translation>Colonna %1 chiusa.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Columns %1 and %2 closed.</source>
        <translation>Colonne %1 e %2 chiuse.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Frame moved to %1, column %2, row %3.</source>
        <translation>Cornice spostata su %1, colonna %2, riga %3.</translation>
    </message>
    <message>
        <location filename="../src/app/hand_panel_row.cpp" line="+186"/>
        <source>%1, not made</source>
        <translation>%1, non fatta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, made once</source>
        <translation>%1, fatta una volta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, made %2 times</source>
        <translation>%1, fatta %2 volte</translation>
    </message>
    <message>
        <location filename="../src/app/game_table_commands.cpp" line="+20"/>
        <source>There are more plays left (the game will automatically notify you if there are not any more plays left).  Are you sure you want to forfeit game and the %1 entry fee?</source>
        <extracomment>%1 is the entry fee, a dollar amount.</extracomment>
        <translation>Restano ancora delle giocate (il gioco ti avvisa da solo quando non ne restano più).  Vuoi davvero abbandonare la partita e la quota d&apos;ingresso di %1?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit Game?</source>
        <translation>Abbandonare la partita?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Would you like to start the current game again from the beginning?<byte value="xd"/><byte value="xd"/>Yes = redeal the same hand without forfeiting the entry fee.<byte value="xd"/>No = deal a new hand and forfeit the entry fee for the current game.<byte value="xd"/>Cancel = return to the game in progress without redealing at all.<byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/></source>
        <extracomment>Yes, No and Cancel name the message&apos;s three buttons: use the words your language&apos;s buttons show.</extracomment>
        <translation>Vuoi ricominciare da capo la partita in corso?<byte value="xd"/><byte value="xd"/>Sì = distribuisci di nuovo la stessa smazzata senza perdere la quota d&apos;ingresso.<byte value="xd"/>No = distribuisci una nuova smazzata e perdi la quota d&apos;ingresso della partita in corso.<byte value="xd"/>Annulla = torna alla partita in corso senza distribuire di nuovo.<byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New Game or Same Deal?</source>
        <translation>Nuova partita o stessa smazzata?</translation>
    </message>
    <message>
        <location filename="../src/app/deal_sequence.cpp" line="+40"/>
        <source>Shuffling the Cards.</source>
        <translation>Mescolo le carte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Deducting %1 from your bankroll...</source>
        <extracomment>The second line of the shuffling message; %1 is the entry fee. The leading blanks indent it.</extracomment>
        <translation>  Tolgo %1 dalla tua cassa...</translation>
    </message>
    <message>
        <location filename="../src/app/end_of_game_sequence.cpp" line="+45"/>
        <source>No more plays. Game over: the game score %1 is below the %2 entry fee.</source>
        <translation>Niente più giocate. Partita finita: il punteggio della partita, %1, è sotto la quota d&apos;ingresso di %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No more plays. You won with a game score of %1.</source>
        <translation>Niente più giocate. Hai vinto con un punteggio di %1.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No more plays.  You Won!!!</source>
        <translation>Niente più giocate.  Hai vinto!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing to calculate final score ...</source>
        <translation>Preparo il calcolo del punteggio finale ...</translation>
    </message>
    <message>
        <location filename="../src/app/play_sequence.cpp" line="+229"/>
        <source>The game score has reached the %1 entry fee.</source>
        <translation>Il punteggio della partita ha raggiunto la quota d&apos;ingresso di %1.</translation>
    </message>
    <message>
        <location filename="../src/app/game_table_timer.cpp" line="+23"/>
        <source>  Timer Bonus: NONE  </source>
        <extracomment>The timer panel once the bonus has run out; the blanks keep the text off the panel&apos;s edges.</extracomment>
        <translation>  Bonus tempo: NESSUNO  </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Timer Bonus: %1  </source>
        <extracomment>The timer panel; %1 is a dollar amount. The blanks keep the text off the panel&apos;s edges.</extracomment>
        <translation>  Bonus tempo: %1  </translation>
    </message>
    <message>
        <location filename="../src/app/game_table_resume.cpp" line="+208"/>
        <source>The game you left unfinished could not be read back, so a new game is dealt. Its file is kept as %1.</source>
        <extracomment>%1 is the file the kept game was read from, now renamed.</extracomment>
        <translation>Non è stato possibile rileggere la partita lasciata a metà, quindi viene distribuita una nuova partita. Il suo file è conservato come %1.</translation>
    </message>
    <message>
        <location filename="../src/app/play_sequence_announcements.cpp" line="+27"/>
        <source>Play undone: %1. Game score %2.</source>
        <translation>Giocata annullata: %1. Punteggio della partita %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play undone: joker play. Game score %1.</source>
        <translation>Giocata annullata: giocata col jolly. Punteggio della partita %1.</translation>
    </message>
    <message>
        <location filename="../src/app/deal_sequence.cpp" line="+21"/>
        <source>Deal %1, %2 paid. Bankroll %3.</source>
        <translation>Smazzata %1, %2 pagati. Cassa %3.</translation>
    </message>
    <message>
        <location filename="../src/app/game_table_reading.cpp" line="+21"/>
        <source>Game score %1. Bankroll %2. Timer bonus %3.</source>
        <translation>Punteggio della partita %1. Cassa %2. Bonus tempo %3.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No card framed: an arrow key puts the frame on the board.</source>
        <translation>Nessuna carta nella cornice: un tasto freccia mette la cornice sul tavolo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, marked</source>
        <translation>%1, segnata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Column %1, top to bottom: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its cards from the top down, parted by semicolons.</extracomment>
        <translation>Colonna %1, dall&apos;alto in basso: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Marked, 1 card marked</source>
        <translation>Segnata, 1 carta segnata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Marked, %1 cards marked</source>
        <translation>Segnata, %1 carte segnate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unmarked, no cards marked</source>
        <translation>Segno tolto, nessuna carta segnata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unmarked, 1 card marked</source>
        <translation>Segno tolto, 1 carta segnata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unmarked, %1 cards marked</source>
        <translation>Segno tolto, %1 carte segnate</translation>
    </message>
</context>
<context>
    <name>zandrel::HandDefinitions</name>
    <message>
        <location filename="../src/rules/hand_definitions.cpp" line="+18"/>
        <source>1 PAIR<byte value="xd"/><byte value="xd"/>2 cards that are alike.<byte value="xd"/><byte value="xd"/>Example:  2 Fives<byte value="xd"/></source>
        <extracomment>A hand&apos;s pop-up: its name in capitals, then lines parted by carriage returns.</extracomment>
        <translation>COPPIA<byte value="xd"/><byte value="xd"/>2 carte uguali.<byte value="xd"/><byte value="xd"/>Esempio:  2 cinque<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 PAIRS<byte value="xd"/><byte value="xd"/>2 sets of cards that are alike.<byte value="xd"/><byte value="xd"/>Example:  2 Jacks and 2 Fives<byte value="xd"/></source>
        <translation>DOPPIA COPPIA<byte value="xd"/><byte value="xd"/>2 coppie di carte uguali.<byte value="xd"/><byte value="xd"/>Esempio:  2 fanti e 2 cinque<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 OF A KIND<byte value="xd"/><byte value="xd"/>3 cards of the same value.<byte value="xd"/><byte value="xd"/>Example:  3 Sevens<byte value="xd"/></source>
        <translation>TRIS<byte value="xd"/><byte value="xd"/>3 carte dello stesso valore.<byte value="xd"/><byte value="xd"/>Esempio:  3 sette<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>STRAIGHT<byte value="xd"/><byte value="xd"/>A set of 5 sequential cards.<byte value="xd"/>(They do not have to be of the same suit.)<byte value="xd"/><byte value="xd"/>Example:  Three, Four, Five, Six, and Seven</source>
        <translation>SCALA<byte value="xd"/><byte value="xd"/>Una serie di 5 carte in sequenza.<byte value="xd"/>(Non devono essere dello stesso seme.)<byte value="xd"/><byte value="xd"/>Esempio:  tre, quattro, cinque, sei e sette</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FLUSH<byte value="xd"/><byte value="xd"/>A set of any 5 cards all of the same suit.<byte value="xd"/><byte value="xd"/>Example:  5 Spades<byte value="xd"/></source>
        <translation>COLORE<byte value="xd"/><byte value="xd"/>Una serie di 5 carte qualsiasi, tutte dello stesso seme.<byte value="xd"/><byte value="xd"/>Esempio:  5 picche<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FULL HOUSE<byte value="xd"/><byte value="xd"/>The hand contains both a pair and a three of a kind.<byte value="xd"/>(Both the Pair and the Three of a Kind can be of any value.)<byte value="xd"/><byte value="xd"/>Example:  2 Fives and 3 Queens</source>
        <translation>FULL<byte value="xd"/><byte value="xd"/>La mano contiene sia una coppia sia un tris.<byte value="xd"/>(La coppia e il tris possono essere di qualsiasi valore.)<byte value="xd"/><byte value="xd"/>Esempio:  2 cinque e 3 donne</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4 OF A KIND<byte value="xd"/><byte value="xd"/>The hand contains 4 cards of the same value.<byte value="xd"/>(They do not have to be of the same suit.)<byte value="xd"/><byte value="xd"/>Example:  4 Kings</source>
        <translation>POKER<byte value="xd"/><byte value="xd"/>La mano contiene 4 carte dello stesso valore.<byte value="xd"/>(Non devono essere dello stesso seme.)<byte value="xd"/><byte value="xd"/>Esempio:  4 re</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>STRAIGHT FLUSH<byte value="xd"/><byte value="xd"/>A hand that can be arranged into a set of 5 sequential cards<byte value="xd"/>which are also of the same suit.  In other words, both a straight and a flush.<byte value="xd"/><byte value="xd"/>Example:  Three, Four, Five, Six, and Seven, AND they are all Clubs.</source>
        <translation>SCALA COLORE<byte value="xd"/><byte value="xd"/>Una mano che si può disporre in una serie di 5 carte in sequenza<byte value="xd"/>tutte dello stesso seme.  In altre parole, una scala e insieme un colore.<byte value="xd"/><byte value="xd"/>Esempio:  tre, quattro, cinque, sei e sette, E SONO tutte di fiori.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ROYAL FLUSH<byte value="xd"/><byte value="xd"/>5 cards containing a Ten, Jack, Queen, King, and Ace,<byte value="xd"/>AND they are all of the same suit.<byte value="xd"/><byte value="xd"/>Example:  Ten, Jack, Queen, King, and Ace, AND they are all Hearts.</source>
        <translation>SCALA REALE<byte value="xd"/><byte value="xd"/>5 carte che comprendono dieci, fante, donna, re e asso,<byte value="xd"/>E SONO tutte dello stesso seme.<byte value="xd"/><byte value="xd"/>Esempio:  dieci, fante, donna, re e asso, E SONO tutte di cuori.</translation>
    </message>
</context>
<context>
    <name>zandrel::HandKind</name>
    <message>
        <location filename="../src/scoring/hand_kind.h" line="+36"/>
        <source>1 Pair</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Coppia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 Pairs</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Doppia coppia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 of a Kind</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Tris</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Straight</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Scala</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flush</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Colore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full House</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Full</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4 of a Kind</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Poker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Straight Flush</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Scala colore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Royal Flush</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Scala reale</translation>
    </message>
</context>
<context>
    <name>zandrel::HelpMenu</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="+30"/>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overview/&amp;Quick Start</source>
        <translation>Panoramica/&amp;Guida rapida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check For &amp;Updates</source>
        <translation>Cerca &amp;aggiornamenti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
</context>
<context>
    <name>zandrel::HelpWindow</name>
    <message>
        <location filename="../src/shell/qt/help_window.cpp" line="+43"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;h2&gt;This help page is missing&lt;/h2&gt;&lt;p&gt;The page &lt;b&gt;%1&lt;/b&gt; could not be found in the help folder. Use &lt;b&gt;Back&lt;/b&gt; or the contents to go on reading.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>Shown in place of a help page that is missing: %1 is the page&apos;s file name, &quot;Back&quot; names the Help window&apos;s button.</extracomment>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Questa pagina della guida manca&lt;/h2&gt;&lt;p&gt;La pagina &lt;b&gt;%1&lt;/b&gt; non si trova nella cartella della guida. Usa &lt;b&gt;Indietro&lt;/b&gt; o il sommario per continuare a leggere.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 Help</source>
        <extracomment>The Help window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Guida di %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&amp;Contents</source>
        <extracomment>A button of the Help window, whose three buttons&apos; access keys differ from each other.</extracomment>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Contents</source>
        <extracomment>The first entry of the Help window&apos;s list of pages: the page that lists them all.</extracomment>
        <translation>Sommario</translation>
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
        <translation>Le pagine della guida di %1 non si trovano.<byte value="xd"/><byte value="xd"/>Devono stare nella cartella %2<byte value="xd"/><byte value="xd"/>Installando di nuovo il gioco tornano al loro posto.</translation>
    </message>
</context>
<context>
    <name>zandrel::HintText</name>
    <message>
        <location filename="../src/rules/hint_text.cpp" line="+31"/>
        <source> You don&apos;t need a hint for this Zandrel, <byte value="xd"/>    Look at the cards and don&apos;t be such a Joker!</source>
        <extracomment>The hint rhyme for a joker on the board: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Qui non ti serve nessun aiutino, <byte value="xd"/>    guarda le carte: c&apos;è un jolly birichino!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> We read in the Bible that Noah had a bunch:<byte value="xd"/>    if you can&apos;t find one of these, then you must be out to lunch!</source>
        <extracomment>The hint rhyme for a pair: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Sull&apos;arca di Noè salivano a due a due:<byte value="xd"/>    se non trovi una coppia, sei proprio un bue!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Double - Double:<byte value="xd"/>    four twins in trouble.</source>
        <extracomment>The hint rhyme for two pairs: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Doppia - Doppia:<byte value="xd"/>    quattro gemelli, coppia per coppia.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> You don&apos;t need a hint, it&apos;s in front of your nose:<byte value="xd"/>    look for five strangers wearing the same clothes.</source>
        <extracomment>The hint rhyme for a flush: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Non ti serve un aiuto, ce l&apos;hai sotto il naso:<byte value="xd"/>    cinque estranei vestiti uguali, e non per caso.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> The answer you seek is the answer I bring:<byte value="xd"/>    look for the five who are straight as a string.</source>
        <extracomment>The hint rhyme for a straight: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> La risposta che cerchi è nel mio taccuino:<byte value="xd"/>    cinque carte in fila, scalino per scalino.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> These five may begin to question your loyalty:<byte value="xd"/>    always bow down in the presence of royalty.</source>
        <extracomment>The hint rhyme for a royal or high straight: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Questi cinque potrebbero dubitare della tua lealtà:<byte value="xd"/>    inchinati sempre davanti a Sua Maestà.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sorry, there are no valid plays left.</source>
        <translation>Spiacente, non restano giocate valide.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>NOTE: Each hint adds 9 seconds to the game clock, which takes $45 from the &apos;Timer Bonus&apos;.  If you&apos;re stuck, it may be a small price to pay for a quick hint (the choice is yours).</source>
        <extracomment>A hint adds 9 seconds to the clock, and each second takes $5 from the Timer Bonus.</extracomment>
        <translation>NOTA: ogni suggerimento aggiunge 9 secondi al cronometro, e toglie così $45 dal &apos;Bonus tempo&apos;.  Se sei bloccato, può essere un piccolo prezzo da pagare per un suggerimento veloce (a te la scelta).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game Hint</source>
        <translation>Suggerimento</translation>
    </message>
</context>
<context>
    <name>zandrel::HistoryWindow</name>
    <message>
        <location filename="../src/scoring/qt/history_window.cpp" line="+37"/>
        <location line="+70"/>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>History of %1</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Storico di %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Games, the latest first:</source>
        <translation>&amp;Partite, dalla più recente:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Play This Deal Again</source>
        <translation>&amp;Rigioca questa smazzata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Games played</source>
        <translation>Partite giocate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Games won</source>
        <translation>Partite vinte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Win rate</source>
        <extracomment>%1 is a whole number of percent.</extracomment>
        <translation>Percentuale di vittorie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current winning streak</source>
        <translation>Serie di vittorie in corso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest winning streak</source>
        <translation>Serie di vittorie più lunga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best final score</source>
        <translation>Miglior punteggio finale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average final score</source>
        <translation>Punteggio finale medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total won</source>
        <translation>Totale vinto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total paid in entry fees</source>
        <translation>Totale pagato in quote d&apos;ingresso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Figures of your games</source>
        <translation>Cifre delle tue partite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Figure</source>
        <translation>Voce</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+14"/>
        <source>Bankroll after each game</source>
        <translation>Cassa dopo ogni partita</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>No game finished yet</source>
        <translation>Nessuna partita ancora finita</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bankroll in dollars</source>
        <translation>Cassa in dollari</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Chart of your bankroll after each game</source>
        <translation>Grafico della tua cassa dopo ogni partita</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No game has been finished yet, so there is no bankroll to draw.</source>
        <translation>Non è ancora stata finita nessuna partita, quindi non c&apos;è nessuna cassa da disegnare.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One game has been finished so far; the bankroll after it was %1.</source>
        <extracomment>%1 is the bankroll.</extracomment>
        <translation>Finora è stata finita una partita; dopo di essa la cassa era di %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>Over %n games the bankroll went from %1 after the first to %2 after the last. It was highest at %3, after game %4, and lowest at %5, after game %6.</source>
        <extracomment>%n is the number of games, always two or more; %1 the bankroll after the first game, %2 after the last; %3 the highest bankroll and %4 the game it followed; %5 the lowest and %6 its game.</extracomment>
        <translation>
            <numerusform>In %n partite la cassa è passata da %1 dopo la prima a %2 dopo l&apos;ultima. È stata più alta, %3, dopo la partita %4, e più bassa, %5, dopo la partita %6.</numerusform>
            <numerusform>In %n partite la cassa è passata da %1 dopo la prima a %2 dopo l&apos;ultima. È stata più alta, %3, dopo la partita %4, e più bassa, %5, dopo la partita %6.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your games, the latest first</source>
        <translation>Le tue partite, dalla più recente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Enter on a game, or click its deal number, to play that deal again.</source>
        <translation>Premi Invio su una partita, o fai clic sul suo numero di smazzata, per rigiocare quella smazzata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deal</source>
        <translation>Smazzata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Esito</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Final score</source>
        <translation>Punteggio finale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bankroll after</source>
        <translation>Cassa dopo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hints</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Play deal %1 again</source>
        <extracomment>A deal&apos;s number in the list of games; %1 is the number.</extracomment>
        <translation>Rigioca la smazzata %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Won</source>
        <translation>Vinta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lost</source>
        <translation>Persa</translation>
    </message>
</context>
<context>
    <name>zandrel::LiveWinStatus</name>
    <message>
        <location filename="../src/app/live_win_status.cpp" line="+112"/>
        <source>This deal can still be won</source>
        <translation>Questa smazzata si può ancora vincere</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No winning line left</source>
        <translation>Non resta alcun modo di vincere</translation>
    </message>
</context>
<context>
    <name>zandrel::MainWindow</name>
    <message>
        <location filename="../src/app/main_window.cpp" line="+153"/>
        <source>Do you want to forfeit the current game and the %1 entry fee?</source>
        <extracomment>%1 is the entry fee, a dollar amount.</extracomment>
        <translation>Vuoi abbandonare la partita in corso e la quota d&apos;ingresso di %1?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit Current Game?</source>
        <translation>Abbandonare la partita?</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_startup.cpp" line="+33"/>
        <source>Another copy of Zandrel is using the game&apos;s data -- close it and start the game again, or, if you feel no other copy is running, just restart your computer to correct this problem.</source>
        <translation>Un&apos;altra copia di Zandrel sta usando i dati del gioco -- chiudila e avvia di nuovo il gioco, oppure, se pensi che non ci sia nessun&apos;altra copia aperta, riavvia il computer per risolvere il problema.</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_help.cpp" line="+26"/>
        <source>Sound on</source>
        <translation>Suoni attivati</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound off</source>
        <translation>Suoni disattivati</translation>
    </message>
</context>
<context>
    <name>zandrel::MarkPicture</name>
    <message>
        <location filename="../src/board/qt/mark_picture.cpp" line="+43"/>
        <source>PLAY</source>
        <extracomment>The word on the small tag that marks a card for play; about 4 capitals fit.</extracomment>
        <translation>Gioca</translation>
    </message>
</context>
<context>
    <name>zandrel::MenuBar</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="-69"/>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>zandrel::MessageWindow</name>
    <message>
        <location filename="../src/rules/qt/message_window.cpp" line="+118"/>
        <source>No more plays.  You won!</source>
        <translation>Niente più giocate.  Hai vinto!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing to calculate final score ...</source>
        <translation>Preparo il calcolo del punteggio finale ...</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerListFileMenu</name>
    <message>
        <location filename="../src/players/qt/player_list_window.cpp" line="+141"/>
        <source>&amp;Add a Player</source>
        <translation>&amp;Aggiungi giocatore</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Delete Player</source>
        <translation>Eli&amp;mina giocatore</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerListHelpMenu</name>
    <message>
        <location line="+34"/>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Overview/&amp;Quick Start</source>
        <translation>Panoramica/&amp;Guida rapida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check for &amp;Updates</source>
        <translation>Cerca &amp;aggiornamenti</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerListMenuBar</name>
    <message>
        <location line="-62"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerListViewMenu</name>
    <message>
        <location line="-3"/>
        <source>&amp;Top Ten List</source>
        <translation>&amp;Classifica</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerMoney</name>
    <message>
        <location filename="../src/players/player_status.cpp" line="+32"/>
        <source>Player: %1     Bankroll: %2</source>
        <extracomment>The main window&apos;s status line: %1 is the player&apos;s name, %2 the bankroll in dollars. The five blanks part the two.</extracomment>
        <translation>Giocatore: %1     Cassa: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Player: %1     Bankroll: %2     Average Score: %3</source>
        <extracomment>The main window&apos;s status line: %1 is the player&apos;s name, %2 the bankroll and %3 the average score, both in dollars. The five blanks part the three.</extracomment>
        <translation>Giocatore: %1     Cassa: %2     Punteggio medio: %3</translation>
    </message>
</context>
<context>
    <name>zandrel::PulseStream</name>
    <message>
        <location filename="../src/shell/qt/pulse_stream.cpp" line="+81"/>
        <source>Sound effects</source>
        <translation>Effetti sonori</translation>
    </message>
</context>
<context>
    <name>zandrel::RefusalReason</name>
    <message>
        <location filename="../src/rules/refusal_reason.cpp" line="+10"/>
        <source>Not a poker hand</source>
        <translation>Non è una mano di poker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cards do not touch</source>
        <translation>Le carte non si toccano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A joker plays alone or with one other card</source>
        <translation>Un jolly si gioca da solo o con un&apos;altra carta</translation>
    </message>
    <message>
        <location filename="../src/rules/refusal_reason.h" line="+15"/>
        <source>Five cards already marked</source>
        <translation>Cinque carte già segnate</translation>
    </message>
</context>
<context>
    <name>zandrel::ScoreTable</name>
    <message>
        <location filename="../src/scoring/qt/scoreboard_accessibility.cpp" line="+17"/>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Hands made</source>
        <translation>Mani fatte</translation>
    </message>
</context>
<context>
    <name>zandrel::ScoreboardSteps</name>
    <message>
        <location filename="../src/scoring/scoreboard_steps.cpp" line="+20"/>
        <source>Amazing!!!  You cleared ALL of the cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Incredibile!!!  Hai tolto TUTTE le carte!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wow!!!  You cleared all but 1 card!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Wow!!!  Hai tolto tutte le carte tranne 1!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Great Job!!!  You cleared all but 2 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Ottimo lavoro!!!  Hai tolto tutte le carte tranne 2!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WOW!!!  You cleared all but 3 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>WOW!!!  Hai tolto tutte le carte tranne 3!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superb!!!  You cleared all but 4 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Superbo!!!  Hai tolto tutte le carte tranne 4!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very nice!!!  You cleared all but 5 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Molto bene!!!  Hai tolto tutte le carte tranne 5!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good Job!!!  You cleared all but 6 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Bel lavoro!!!  Hai tolto tutte le carte tranne 6!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sweet!!!  You cleared all but 7 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Evviva!!!  Hai tolto tutte le carte tranne 7!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not Bad!!!  You cleared all but 8 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Non male!!!  Hai tolto tutte le carte tranne 8!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good!!!  You cleared all but 9 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Bene!!!  Hai tolto tutte le carte tranne 9!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pretty Good!!!  You cleared all but 10 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Abbastanza bene!!!  Hai tolto tutte le carte tranne 10!  </translation>
    </message>
    <message>
        <location line="+76"/>
        <source>You have just earned a %1 bonus.</source>
        <extracomment>Follows the praise for clearing the board; %1 is the bonus in dollars.</extracomment>
        <translation>Hai appena guadagnato un bonus di %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 Number of Different Hands (?) x %2 . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line before its count: %1 is the line&apos;s mark, %2 the bonus per hand. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Mani diverse (?) x %2 . . . . . . . . . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 Number of Different Hands (%2) x %3 . . . . . . . . . . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line: %1 is the line&apos;s mark, %2 the number of different hands made, %3 the bonus per hand. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Mani diverse (%2) x %3 . . . . . . . . . . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 Cards Removed (?) x %2 . . . . . . . . . . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line before its count: %1 is the line&apos;s mark, %2 the bonus per card. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Carte rimosse (?) x %2 . . . . . . . . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 Cards Removed (%2) x %3 . . . . . . . . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line: %1 is the line&apos;s mark, %2 the number of cards removed, %3 the bonus per card. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Carte rimosse (%2) x %3 . . . . . . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 Cards Removed (%2) x %3 + %4 . . . . . . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line: %1 is the line&apos;s mark, %2 the number of cards removed, %3 the bonus per card, %4 the bonus for clearing the board. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Carte rimosse (%2) x %3 + %4 . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 Timer Bonus . . . . . . . . . . . . . . . . . . . . . . . . . . . . .</source>
        <extracomment>A scoreboard line: %1 is the line&apos;s mark. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Bonus tempo . . . . . . . . . . . . . . . . . . . . . . . . . . . .</translation>
    </message>
</context>
<context>
    <name>zandrel::Staleness</name>
    <message numerus="yes">
        <location filename="../src/shell/staleness.cpp" line="+54"/>
        <source>NOTE: %1 version %2 was compiled on %3 and, therefore, is %4 days old.<byte value="xd"/><byte value="xd"/>Would you like to check for a more recent version now?</source>
        <extracomment>%1 is the program&apos;s name, %2 its version number, %3 the date it was built, %4 how many days ago that was (always 181 or more). Carriage returns break the lines.</extracomment>
        <translation>
            <numerusform>NOTA: la versione %2 di %1 è stata compilata il %3 e quindi ha %4 giorno.<byte value="xd"/><byte value="xd"/>Vuoi cercare adesso una versione più recente?</numerusform>
            <numerusform>NOTA: la versione %2 di %1 è stata compilata il %3 e quindi ha %4 giorni.<byte value="xd"/><byte value="xd"/>Vuoi cercare adesso una versione più recente?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Version Check</source>
        <translation>Controllo versione</translation>
    </message>
</context>
<context>
    <name>zandrel::StatusBar</name>
    <message>
        <location filename="../src/app/status_bar.cpp" line="+24"/>
        <source>Status bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+21"/>
        <source>Game score</source>
        <translation>Punteggio della partita</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Game:  %1</source>
        <extracomment>The game&apos;s score in the status bar; %1 is a dollar amount.</extracomment>
        <translation>Partita:  %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game score, entry fee reached</source>
        <translation>Punteggio della partita, quota d&apos;ingresso raggiunta</translation>
    </message>
</context>
<context>
    <name>zandrel::StorageProblemReporter</name>
    <message>
        <location filename="../src/players/storage_problem_reporter.cpp" line="+23"/>
        <source>You may go on playing: the game keeps your bankroll and preferences and tries to save them again at every change, but money won or lost may be gone when the game closes before the folder takes it.</source>
        <translation>Puoi continuare a giocare: il gioco tiene la tua cassa e le tue preferenze e prova a salvarle di nuovo a ogni cambiamento, ma i soldi vinti o persi potrebbero andare perduti se il gioco si chiude prima che la cartella li accetti.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You may go on playing: the game keeps the high scores and tries to save them again at every change, but a new high score may be gone when the game closes before the folder takes it.</source>
        <translation>Puoi continuare a giocare: il gioco tiene i migliori punteggi e prova a salvarli di nuovo a ogni cambiamento, ma un nuovo punteggio in classifica potrebbe andare perduto se il gioco si chiude prima che la cartella lo accetti.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Zandrel cannot keep its data in the folder<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reason: %2 (%3).</source>
        <extracomment>%1 is a folder&apos;s path, %2 why the system refused (a sentence of its own, no full stop), %3 the file&apos;s name. Carriage returns break the lines.</extracomment>
        <translation>Zandrel non può tenere i suoi dati nella cartella<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Motivo: %2 (%3).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The players file could not be read, so no player is listed.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reason: %2.<byte value="xd"/><byte value="xd"/>The file is left exactly as it is: the game does not write over it. Move it away or mend it, then start the game again to see its players.</source>
        <extracomment>%1 is the players file&apos;s path, %2 why the system refused (no full stop of its own). Carriage returns break the lines.</extracomment>
        <translation>Non è stato possibile leggere il file dei giocatori, quindi nessun giocatore è in elenco.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Motivo: %2.<byte value="xd"/><byte value="xd"/>Il file resta esattamente com&apos;è: il gioco non ci scrive sopra. Spostalo altrove o sistemalo, poi avvia di nuovo il gioco per vederne i giocatori.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Players Not Read</source>
        <translation>Giocatori non letti</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The high scores file could not be read, so no high score is listed.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reason: %2.<byte value="xd"/><byte value="xd"/>The file is left exactly as it is: the game does not write over it, and no score enters it. Move it away or mend it, then start the game again to see its high scores.</source>
        <extracomment>%1 is the top ten file&apos;s path, %2 why the system refused (no full stop of its own). Carriage returns break the lines.</extracomment>
        <translation>Non è stato possibile leggere il file della classifica, quindi nessun punteggio è in elenco.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Motivo: %2.<byte value="xd"/><byte value="xd"/>Il file resta esattamente com&apos;è: il gioco non ci scrive sopra e nessun punteggio vi entra. Spostalo altrove o sistemalo, poi avvia di nuovo il gioco per vederne i punteggi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>High Scores Not Read</source>
        <translation>Classifica non letta</translation>
    </message>
    <message numerus="yes">
        <location line="+36"/>
        <source>Part of the players file cannot be read as players, so it is set aside and not listed.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Lines set aside: %n<byte value="xd"/>Line numbers: %2<byte value="xd"/><byte value="xd"/>What is set aside stays in the file exactly as it is: the game does not write over it. Mend it or move it away, then start the game again to see its players.</source>
        <extracomment>%n is how many lines were set aside, %1 the players file&apos;s path, %2 the numbers of those lines in the file, such as &quot;3, 7&quot;. Carriage returns break the lines.</extracomment>
        <translation>
            <numerusform>Una parte del file dei giocatori non si può leggere come giocatori, quindi è messa da parte e non compare in elenco.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Riga messa da parte: %n<byte value="xd"/>Numero di riga: %2<byte value="xd"/><byte value="xd"/>Ciò che è messo da parte resta nel file esattamente com&apos;è: il gioco non ci scrive sopra. Sistemalo o spostalo altrove, poi avvia di nuovo il gioco per vederne i giocatori.</numerusform>
            <numerusform>Una parte del file dei giocatori non si può leggere come giocatori, quindi è messa da parte e non compare in elenco.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Righe messe da parte: %n<byte value="xd"/>Numeri di riga: %2<byte value="xd"/><byte value="xd"/>Ciò che è messo da parte resta nel file esattamente com&apos;è: il gioco non ci scrive sopra. Sistemalo o spostalo altrove, poi avvia di nuovo il gioco per vederne i giocatori.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Players Set Aside</source>
        <translation>Giocatori messi da parte</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Game Data Not Saved</source>
        <translation>Dati di gioco non salvati</translation>
    </message>
    <message>
        <location line="-162"/>
        <source>You may go on playing: your bankroll and the high scores are kept as ever. The game tries again at every change to enter the games just played into your history, but they may be missing from it when the game closes before the database takes them.</source>
        <translation>Puoi continuare a giocare: la tua cassa e la classifica restano conservate come sempre. Il gioco riprova a ogni modifica a registrare nel tuo storico le partite appena giocate, ma potrebbero mancarvi se il gioco si chiude prima che il database le abbia accolte.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The history of your games could not be read: the database is damaged or not one of this game&apos;s.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>It is set aside exactly as it was, under<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>and a new history begins with the next game. The players and their bankrolls are not touched.</source>
        <extracomment>%1 is the history database&apos;s path, %2 the path it was moved to. Carriage returns break the lines.</extracomment>
        <translation>Non è stato possibile leggere lo storico delle tue partite: il database è danneggiato o non appartiene a questo gioco.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Viene messo da parte così com&apos;era, con il nome<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>e con la prossima partita comincia un nuovo storico. I giocatori e le loro casse non vengono toccati.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>History Set Aside</source>
        <translation>Storico messo da parte</translation>
    </message>
</context>
<context>
    <name>zandrel::Toolbar</name>
    <message>
        <location filename="../src/app/toolbar.cpp" line="+26"/>
        <source>High Scores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player List</source>
        <translation>Elenco giocatori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo Last Move</source>
        <translation>Annulla ultima mossa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game Stats</source>
        <translation>Statistiche partita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause Game</source>
        <translation>Pausa partita</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Use &amp;Sound Effects</source>
        <translation>Usa effetti &amp;sonori</translation>
    </message>
    <message>
        <location line="+25"/>
        <source> High Scores </source>
        <extracomment>The captions that show over the toolbar&apos;s buttons; the blanks keep them off the caption&apos;s edges.</extracomment>
        <translation> Classifica </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Player List </source>
        <translation> Giocatori </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Undo Last Move </source>
        <translation> Annulla mossa </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Game Stats </source>
        <translation> Statistiche </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Hint </source>
        <translation> Suggerimento </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Help </source>
        <translation> Aiuto </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Pause Game </source>
        <translation> Pausa partita </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Restart Game</source>
        <translation> Ricomincia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Start New Game</source>
        <translation> Nuova partita</translation>
    </message>
</context>
<context>
    <name>zandrel::TopTenSaves</name>
    <message>
        <location filename="../src/scoring/top_ten_saves.cpp" line="+31"/>
        <source>The high scores were not reset: the game does not write over a high scores file it could not read.</source>
        <translation>La classifica non è stata azzerata: il gioco non scrive sopra un file della classifica che non è riuscito a leggere.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High Scores Not Reset</source>
        <translation>Classifica non azzerata</translation>
    </message>
</context>
<context>
    <name>zandrel::TopTenStartup</name>
    <message>
        <location filename="../src/scoring/top_ten_startup.cpp" line="+67"/>
        <source>The Top Ten High Scores have not been added to in over 15 days.  Would you like to clear them now?</source>
        <translation>Da oltre 15 giorni nessun punteggio è entrato nella classifica.  Vuoi azzerarla adesso?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear High Scores?</source>
        <translation>Azzerare la classifica?</translation>
    </message>
</context>
<context>
    <name>zandrel::UpdateCheck</name>
    <message>
        <location filename="../src/shell/update_check.cpp" line="+20"/>
        <source>ERROR: Although some updates may exist, you must be logged in as an &apos;Administrator&apos; of this system to make any updates.  Please log in as a system &apos;Administrator&apos; and try again.  </source>
        <extracomment>Keep the two blanks at the end.</extracomment>
        <translation>ERRORE: anche se potrebbero esserci aggiornamenti, per installarli devi accedere come &apos;Amministratore&apos; di questo sistema.  Accedi come &apos;Amministratore&apos; di sistema e riprova.  </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Administrator Privileges Error</source>
        <translation>Privilegi di amministratore mancanti</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your web browser should be pointing to information showing the most recent updates.  If there is a later version of the program with updates or new features that you would like, you are encouraged to download and install that version before continuing.<byte value="xd"/><byte value="xd"/>Select &apos;Yes&apos; if you are satisfied with the version you have and wish to continue now.  Select &apos;No&apos; if you do not have the latest version and wish to download and install the latest version before your continue.</source>
        <extracomment>Follows the line &quot;You currently have (program) version (number)&quot;. &apos;Yes&apos; and &apos;No&apos; name the message&apos;s buttons: use the names the buttons have in the language. Carriage returns break the lines.</extracomment>
        <translation>Il tuo browser dovrebbe mostrare le informazioni sugli aggiornamenti più recenti.  Se esiste una versione più recente del programma con aggiornamenti o nuove funzioni che ti interessano, ti consigliamo di scaricarla e installarla prima di continuare.<byte value="xd"/><byte value="xd"/>Scegli &apos;Sì&apos; se sei soddisfatto della versione che hai e vuoi continuare adesso.  Scegli &apos;No&apos; se non hai l&apos;ultima versione e vuoi scaricarla e installarla prima di continuare.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Version Check</source>
        <translation>Controllo versione</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>An error occured trying to launch your web browser.  This problem is likely because your system does not have a default web browser set up, or you are not connected to the Internet.  It is recommended you try to correct the problem and then try again.  Otherwise, you will need to manually launch your browser and/or connect to the Internet and then go to %1</source>
        <extracomment>%1 is the address of the page of the game&apos;s releases.</extracomment>
        <translation>Si è verificato un errore nell&apos;avvio del browser.  Probabilmente il sistema non ha un browser predefinito, oppure non sei connesso a Internet.  Ti consigliamo di correggere il problema e riprovare.  Altrimenti dovrai avviare il browser a mano e/o connetterti a Internet, e poi andare su %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error Launching Browser</source>
        <translation>Errore di avvio del browser</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>You current have %1 version %2</source>
        <extracomment>Opens the message that follows a check for updates from the menu: %1 is the program&apos;s name, %2 its version number. Means the same as &quot;You currently have %1 version %2&quot;.</extracomment>
        <translation>Hai la versione %2 di %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You currently have %1 version %2</source>
        <extracomment>Opens the message that follows a check for updates offered at start: %1 is the program&apos;s name, %2 its version number.</extracomment>
        <translation>Hai la versione %2 di %1</translation>
    </message>
</context>
<context>
    <name>zandrel::ViewMenu</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="-17"/>
        <source>Current Game &amp;Stats</source>
        <translation>Statistiche &amp;partita</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Player List</source>
        <translation>&amp;Elenco giocatori</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Top Ten Scores</source>
        <translation>&amp;Classifica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H&amp;istory of Your Games...</source>
        <translation>S&amp;torico delle tue partite...</translation>
    </message>
    <message>
        <location filename="../src/app/full_screen_command.cpp" line="+14"/>
        <source>&amp;Full Screen</source>
        <translation>Schermo &amp;intero</translation>
    </message>
</context>
<context>
    <name>zandrel::frmAbout</name>
    <message>
        <location filename="../src/shell/qt/about_window.cpp" line="+51"/>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Solitaire played with poker hands.</source>
        <translation>Il solitario con le mani di poker.</translation>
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
        <translation>Cerca &amp;aggiornamenti online ...</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number.</extracomment>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>zandrel::frmAddPlayer</name>
    <message>
        <location filename="../src/players/qt/add_player_dialog.cpp" line="+68"/>
        <source>“%1”</source>
        <extracomment>A character refused in a name, quoted as the language quotes; %1 is the character.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add Player&apos;s Name</source>
        <translation>Nuovo giocatore</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type the new player&apos;s name:</source>
        <translation>Nome del nuovo giocatore:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Not allowed in a name: %1</source>
        <translation>Non ammesso in un nome: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Player names can use the letters, digits and signs of Western European languages.</source>
        <translation>I nomi dei giocatori possono usare le lettere, le cifre e i segni delle lingue dell&apos;Europa occidentale.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>A player by the name of  %1 already exists.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Esiste già un giocatore di nome %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Player Name Already Exists</source>
        <translation>Nome già esistente</translation>
    </message>
</context>
<context>
    <name>zandrel::frmExample</name>
    <message>
        <location filename="../src/shell/qt/example_window.cpp" line="+33"/>
        <source>Example</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>In the above example, you would LEFT click once on each of the 10&apos;s, then RIGHT click to make the play.  The 10&apos;s will be removed, and the cards above them will drop down to fill in the holes.</source>
        <extracomment>Under a picture of the board with two tens marked.</extracomment>
        <translation>Nell&apos;esempio qui sopra, fai clic una volta con il tasto SINISTRO su ciascuno dei 10, poi fai clic con il tasto DESTRO per giocarli.  I 10 vengono rimossi e le carte sopra di loro scendono a riempire i buchi.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This is only a picture to provide an example.</source>
        <translation>Questa è solo un&apos;immagine di esempio.</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>With the keyboard, you would move the frame onto each of the 10&apos;s with the arrow keys and press Space on each, then press Enter to make the play.</source>
        <translation>Con la tastiera, porteresti la cornice su ciascuno dei 10 con i tasti freccia e premeresti Spazio su ognuno, poi Invio per fare la giocata.</translation>
    </message>
</context>
<context>
    <name>zandrel::frmInstructions</name>
    <message>
        <location filename="../src/shell/qt/instructions_window.cpp" line="+92"/>
        <source>Instructions (Quick Start)</source>
        <translation>Istruzioni (Guida rapida)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Do &amp;not show these instructions again at startup for %1</source>
        <extracomment>%1 is the player&apos;s name. The window&apos;s two controls&apos; access keys differ from each other.</extracomment>
        <translation>&amp;Non mostrare più queste istruzioni all&apos;avvio per %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The object of the game is to identify poker hands within the deck of cards that has been dealt and evenly spread out face up.  Once a poker hand has been marked to play, the cards that make up the hand are removed, points are awarded, and any cards above them fall down to take their place.  If all the cards in a column are removed, the columns will shift to close the gap.</source>
        <translation>Lo scopo del gioco è trovare mani di poker tra le carte distribuite e disposte scoperte.  Quando una mano di poker è stata segnata e giocata, le sue carte vengono rimosse, si guadagnano punti e le carte sopra di loro scendono a prenderne il posto.  Se tutte le carte di una colonna vengono rimosse, le colonne si spostano per chiudere il vuoto.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click here to view the example screen (again).</source>
        <translation>Fai clic qui per vedere (di nuovo) l&apos;esempio.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never give up!!!  The game isn&apos;t over until there are no valid moves remaining -- and the computer will conveniently let you know if that has happened.  If you really get stuck, there are clever hints available from the &quot;View&quot; pull-down menu or on the tool bar (or just press Ctrl-H).</source>
        <extracomment>&quot;View&quot; names the game&apos;s View menu, and Ctrl-H the key that asks for a hint.</extracomment>
        <translation>Non arrenderti mai!!!  La partita non è finita finché restano giocate valide -- e il computer ti avvisa quando non ce ne sono più.  Se sei proprio bloccato, trovi suggerimenti furbi nel menu &quot;Visualizza&quot; o sulla barra degli strumenti (oppure premi Ctrl-H).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click here to read additional tips in the Help System ...</source>
        <translation>Fai clic qui per altri consigli nella guida ...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>With the keyboard, the arrow keys move a frame from card to card, Space marks or unmarks the framed card and Enter plays the marked cards; S reads the score, M the marked cards and C the framed column.</source>
        <translation>Con la tastiera, i tasti freccia spostano una cornice da una carta all&apos;altra, Spazio segna o toglie il segno alla carta nella cornice e Invio gioca le carte segnate; S legge il punteggio, M le carte segnate e C la colonna della cornice.</translation>
    </message>
</context>
<context>
    <name>zandrel::frmPlayerList</name>
    <message>
        <location filename="../src/players/qt/player_list_window.cpp" line="-63"/>
        <source>Player List: choose who plays</source>
        <translation>Elenco giocatori: scegli chi gioca</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>%1 Player List</source>
        <extracomment>The window&apos;s heading; %1 is the program&apos;s name.</extracomment>
        <translation>Giocatori di %1</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Player Name:</source>
        <translation>Giocatore:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bankroll:</source>
        <translation>Cassa:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average Score:</source>
        <translation>Punteggio medio:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Close Window</source>
        <translation>&amp;Chiudi finestra</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>GAME IN PROGRESS: The following is a list of players and their current scores.  Please note, however, that you may not change players while a game is in progress.</source>
        <translation>PARTITA IN CORSO: ecco l&apos;elenco dei giocatori con i loro punteggi attuali.  Nota però che non puoi cambiare giocatore mentre una partita è in corso.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To select a player and begin the game, highlight the player&apos;s name and press Enter on your keyboard, or doublclick the player&apos;s name.  Use the &amp;File pull-down menu above to add or delete players from the list.</source>
        <extracomment>&quot;&amp;File&quot; names the File menu of this window, its access key underlined as the menu&apos;s is.</extracomment>
        <translation>Per scegliere un giocatore e cominciare a giocare, evidenzia il suo nome e premi Invio sulla tastiera, oppure fai doppio clic sul nome.  Usa il menu a discesa &amp;File qui sopra per aggiungere o eliminare giocatori dall&apos;elenco.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>You may not change players while a game is in progress.  Select the &quot;Close Window&quot; option when you are ready to return to the game.</source>
        <extracomment>&quot;Close Window&quot; names this window&apos;s button.</extracomment>
        <translation>Non puoi cambiare giocatore mentre una partita è in corso.  Scegli &quot;Chiudi finestra&quot; quando sei pronto a tornare alla partita.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GAME IN PROGRESS</source>
        <translation>PARTITA IN CORSO</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please select a player from the list, or add a new one using the &quot;File&quot; pull-down menu.</source>
        <extracomment>&quot;File&quot; names this window&apos;s File menu.</extracomment>
        <translation>Scegli un giocatore dall&apos;elenco, oppure aggiungine uno nuovo con il menu a discesa &quot;File&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+38"/>
        <location line="+31"/>
        <source>No Player Selected</source>
        <translation>Nessun giocatore scelto</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>The new player %1 could not be added.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Non è stato possibile aggiungere il nuovo giocatore %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player Not Added</source>
        <translation>Giocatore non aggiunto</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please select a player from the list.</source>
        <translation>Scegli un giocatore dall&apos;elenco.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete %1 and his/her bankroll of %2 now?</source>
        <extracomment>%1 is the player&apos;s name, %2 the player&apos;s bankroll in dollars.</extracomment>
        <translation>Eliminare adesso %1 e la sua cassa di %2?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete Player?</source>
        <translation>Eliminare il giocatore?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The player %1 could not be deleted.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Non è stato possibile eliminare il giocatore %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player Not Deleted</source>
        <translation>Giocatore non eliminato</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You have not selected a player yet.  Do you wish to exit the game?</source>
        <translation>Non hai ancora scelto un giocatore.  Vuoi uscire dal gioco?</translation>
    </message>
</context>
<context>
    <name>zandrel::frmScoreboard</name>
    <message>
        <location filename="../src/scoring/qt/scoreboard_window.cpp" line="+135"/>
        <source>Final Scoreboard</source>
        <translation>Tabellone finale</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 Scoreboard</source>
        <extracomment>The window&apos;s heading; %1 is the program&apos;s name.</extracomment>
        <translation>Tabellone di %1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Game Score  . . . . . . . . . . . . . . . . . . . . . . . . . . . .</source>
        <extracomment>A scoreboard line; the dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>Punteggio partita . . . . . . . . . . . . . . . . . . . . . . . .</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>BONUSES</source>
        <extracomment>The heading over the scoreboard&apos;s three bonus lines.</extracomment>
        <translation>BONUS</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>FINAL SCORE (Game Score + Bonuses) . . . . . . .</source>
        <extracomment>A scoreboard line; the dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>PUNTEGGIO FINALE (Partita + Bonus) . . . . . . . .</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;New Deal</source>
        <extracomment>A button of the scoreboard, whose four buttons&apos; access keys differ from each other.</extracomment>
        <translation>&amp;Nuova smazzata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Same Deal</source>
        <translation>&amp;Stessa smazzata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close Window</source>
        <translation>&amp;Chiudi finestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit Game</source>
        <translation>&amp;Esci dal gioco</translation>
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
        <translation>Tavolo ripulito</translation>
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
        <translation>Benvenuto nel gioco Zandrel</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Welcome to the ...</source>
        <extracomment>The title&apos;s greeting; the letter tiles of &quot;GAME&quot; and &quot;ZANDREL&quot; follow it below.</extracomment>
        <translation>Benvenuto nel ...</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>GAME</source>
        <extracomment>The word the first row of letter tiles spells under the greeting &quot;Welcome to the ...&quot;, one tile per letter, in capitals; the second row spells &quot;ZANDREL&quot;. Up to 7 letters fit side by side.</extracomment>
        <translation>GIOCO</translation>
    </message>
</context>
<context>
    <name>zandrel::frmTopTen</name>
    <message>
        <location filename="../src/scoring/qt/top_ten_window.cpp" line="+95"/>
        <source>Top Ten Scores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 Top Ten Scores</source>
        <extracomment>The window&apos;s heading; %1 is the program&apos;s name.</extracomment>
        <translation>Classifica di %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Player                               Score</source>
        <extracomment>The heading over the fixed-pitch columns of names and scores: the blanks put the column names over their columns. Keep it 42 characters, the second name ending at the last.</extracomment>
        <translation>Giocatore                        Punteggio</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Reset Scores</source>
        <translation>&amp;Azzera punteggi</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Are you sure you want to reset the list of Top Ten High Scores?</source>
        <translation>Vuoi davvero azzerare la classifica dei migliori punteggi?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset High Scores?</source>
        <translation>Azzerare la classifica?</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>no one yet</source>
        <translation>ancora nessuno</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The leader is %1, with %2.</source>
        <extracomment>Said as the top ten opens on its leader; %1 the leader&apos;s name, %2 the score.</extracomment>
        <translation>In testa c&apos;è %1, con %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are number %1 in the top ten, with %2.</source>
        <extracomment>Said as the top ten opens on the player&apos;s row; %1 is the place (1 to 10), %2 the score.</extracomment>
        <translation>Sei il numero %1 in classifica, con %2.</translation>
    </message>
</context>
</TS>
