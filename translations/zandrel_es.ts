<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/command_line.cpp" line="+21"/>
        <source>Solitaire played with poker hands.</source>
        <translation>Solitario con manos de póquer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deal N (1 to 999999999) as the chosen player&apos;s first game.</source>
        <extracomment>--deal&apos;s line in the help; N stands for the number the player gives.</extracomment>
        <translation>Reparte N (de 1 a 999999999) como primera partida del jugador elegido.</translation>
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
Prueba «%1 --help» para saber más.
</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument that was given.</extracomment>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; is no deal number: give a whole number from 1 to 999999999.</source>
        <extracomment>%1 is what was given after --deal.</extracomment>
        <translation>«%1» no es un número de reparto: indica un número entero de 1 a 999999999.</translation>
    </message>
</context>
<context>
    <name>zandrel::AfterPlay</name>
    <message>
        <location filename="../src/rules/after_play.cpp" line="+10"/>
        <source>Jokers are not wild.  They add to the strategy of the game in that they are &quot;fillers&quot; and can be removed to drop down cards above them.  You may also use Jokers to remove any adjacent card.  To take it one step further, Jokers on the bottom row are special in that you can remove any other card (not just adjacent cards) along with a Joker on the bottom.</source>
        <translation>Los comodines no sustituyen a otras cartas.  Dan estrategia al juego porque son «cartas de relleno» que se pueden retirar para que bajen las cartas que tienen encima.  También puedes usar los comodines para retirar cualquier carta contigua.  Y aún hay más: los comodines de la fila de abajo son especiales, porque junto con un comodín de abajo puedes retirar cualquier otra carta (no solo las contiguas).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About Jokers</source>
        <translation>Sobre los comodines</translation>
    </message>
</context>
<context>
    <name>zandrel::AnalyseDealWindow</name>
    <message>
        <location filename="../src/app/analyse_deal_window.cpp" line="+52"/>
        <source>Analyse Deal</source>
        <translation>Analizar reparto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deal %1</source>
        <translation>Reparto %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your score without the timer bonus: %1</source>
        <translation>Tu puntuación sin el bono de tiempo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Looking for the best line...</source>
        <translation>Buscando la mejor línea...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Show Me</source>
        <translation>&amp;Muéstramelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This deal could be won.</source>
        <translation>Este reparto se podía ganar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This deal cannot be won.</source>
        <translation>Este reparto no se puede ganar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No winning line was found in the time allowed.</source>
        <translation>No se ha hallado ninguna línea ganadora en el tiempo disponible.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The best possible score: %1 (yours: %2).</source>
        <translation>La mejor puntuación posible: %1 (la tuya: %2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The best score found: %1 (yours: %2).</source>
        <translation>La mejor puntuación encontrada: %1 (la tuya: %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Showing the best possible line: %1 (yours: %2).</source>
        <translation>Se muestra la mejor partida posible: %1 (tu puntuación: %2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Showing the best line found: %1 (yours: %2).</source>
        <translation>Se muestra la mejor partida encontrada: %1 (tu puntuación: %2).</translation>
    </message>
</context>
<context>
    <name>zandrel::BoardSurface</name>
    <message>
        <location filename="../src/board/qt/board_surface.cpp" line="+29"/>
        <source>Game table</source>
        <translation>Mesa de juego</translation>
    </message>
</context>
<context>
    <name>zandrel::BoardTable</name>
    <message>
        <location filename="../src/board/qt/board_accessibility.cpp" line="+192"/>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No cards marked</source>
        <translation>Ninguna carta marcada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 card marked: %1</source>
        <translation>1 carta marcada: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cards marked: %2</source>
        <translation>%1 cartas marcadas: %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Empty</source>
        <translation>Vacía</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Column %1, row %2, empty</source>
        <translation>Columna %1, fila %2, vacía</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Column %1, row %2, marked</source>
        <translation>Columna %1, fila %2, marcada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Column %1, row %2, not marked</source>
        <translation>Columna %1, fila %2, sin marcar</translation>
    </message>
</context>
<context>
    <name>zandrel::CardName</name>
    <message>
        <location filename="../src/board/card_library/card_name.cpp" line="+14"/>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name as a screen reader reads it: %1 is its rank (&quot;Ace&quot;), %2 its suit (&quot;Spades&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Joker</source>
        <translation>Comodín</translation>
    </message>
</context>
<context>
    <name>zandrel::ChooseDealDialog</name>
    <message>
        <location filename="../src/app/choose_deal_dialog.cpp" line="+14"/>
        <source>Choose Deal</source>
        <translation>Elegir reparto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of the deal to play (1 to 999,999,999):</source>
        <translation>Número del reparto que quieres jugar (de 1 a 999.999.999):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deal number</source>
        <translation>Número de reparto</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play this deal</source>
        <translation>Jugar este reparto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>zandrel::DataFileError</name>
    <message>
        <location filename="../src/common/file_result.cpp" line="+20"/>
        <source>Not a regular file</source>
        <extracomment>Why a data file failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File larger than the game ever writes</source>
        <extracomment>Why a data file failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>el archivo es más grande de lo que el juego llega a escribir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A record the file cannot hold</source>
        <extracomment>Why a data file failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>un registro que el archivo no puede contener</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unknown data file error</source>
        <extracomment>Why a data file failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>error desconocido del archivo de datos</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Another program is using the history database</source>
        <extracomment>Why the history database failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Otro programa está usando la base de datos del historial</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The history database refused the change</source>
        <extracomment>Why the history database failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>La base de datos del historial ha rechazado el cambio</translation>
    </message>
</context>
<context>
    <name>zandrel::DealAgainLine</name>
    <message>
        <location filename="../src/app/deal_again_line.cpp" line="+9"/>
        <source>To deal again, choose New Game in the Game menu (Alt+G, then N).</source>
        <translation>Para volver a repartir, elige Nueva partida en el menú Juego (Alt+J y luego N).</translation>
    </message>
</context>
<context>
    <name>zandrel::DealCaption</name>
    <message>
        <location filename="../src/app/deal_caption.cpp" line="+9"/>
        <source> - Deal %1</source>
        <translation> - Reparto %1</translation>
    </message>
</context>
<context>
    <name>zandrel::Folders</name>
    <message>
        <location filename="../src/players/folders.cpp" line="+174"/>
        <source>Zandrel has nowhere to keep its data, so it cannot start.<byte value="xd"/><byte value="xd"/>It keeps its players and high scores in a folder of its own inside your data folder, but neither XDG_DATA_HOME, nor your home folder (HOME), nor the home folder that the system lists for your account names a full path, one that starts with &quot;/&quot; (the root folder itself is not one).<byte value="xd"/><byte value="xd"/>Set HOME to your home folder and start the game again.</source>
        <extracomment>XDG_DATA_HOME and HOME are names of settings of the system, kept as they are. Carriage returns break the lines.</extracomment>
        <translation>Zandrel no tiene dónde guardar sus datos, así que no puede arrancar.<byte value="xd"/><byte value="xd"/>Guarda sus jugadores y sus mejores puntuaciones en una carpeta propia dentro de tu carpeta de datos, pero ni XDG_DATA_HOME, ni tu carpeta personal (HOME), ni la carpeta personal que el sistema indica para tu cuenta nombran una ruta completa, es decir, una que empiece por &quot;/&quot; (la propia carpeta raíz no sirve).<byte value="xd"/><byte value="xd"/>Ajusta HOME a tu carpeta personal y vuelve a arrancar el juego.</translation>
    </message>
</context>
<context>
    <name>zandrel::GameMenu</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="+31"/>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose &amp;Deal...</source>
        <translation>&amp;Elegir reparto...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Analyse Deal...</source>
        <translation>&amp;Analizar reparto...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Restart Game</source>
        <translation>&amp;Reiniciar partida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Pause Game</source>
        <translation>&amp;Pausar partida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo Last Move</source>
        <translation>&amp;Deshacer última jugada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>R&amp;efresh Screen</source>
        <translation>Redi&amp;bujar pantalla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use Hand Definition Pop-ups</source>
        <translation>Mostrar definiciones de manos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Tell Whether the Deal Can Still Be Won</source>
        <translation>Indicar si el reparto aún se puede ganar</translation>
    </message>
</context>
<context>
    <name>zandrel::GameStatsWindow</name>
    <message>
        <location filename="../src/scoring/qt/game_stats_window.cpp" line="+76"/>
        <source>Game Stats</source>
        <translation>Estadísticas de la partida</translation>
    </message>
    <message>
        <location line="+25"/>
        <source> - Game Paused - </source>
        <extracomment>Across the red panel of a paused game; the dashes and blanks frame the words.</extracomment>
        <translation> - Partida en pausa - </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;New Deal</source>
        <extracomment>A button of the game&apos;s statistics window, whose buttons&apos; access keys differ from each other.</extracomment>
        <translation>&amp;Nuevo reparto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Same Deal</source>
        <translation>&amp;Mismo reparto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit Game</source>
        <translation>&amp;Salir del juego</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Ok</source>
        <extracomment>The window&apos;s closing button while the game goes on; also &quot;&amp;Close Window&quot; and &quot;&amp;Resume&quot;.</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Score Needed  . . . . . . . . . . . . . . %1</source>
        <extracomment>%1 is the score in dollars a game must reach to win back its entry fee. The dots lead to it: keep the four lines of the window equally long.</extracomment>
        <translation>Puntuación necesaria . . . . . . . . %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game Score . . . . . . . . . . . . . . . . %1</source>
        <extracomment>%1 is the game&apos;s score in dollars. The dots lead to it: keep the four lines of the window equally long.</extracomment>
        <translation>Puntuación de la partida  . . . . . %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cards Remaining . . . . . . . . . . . . %1</source>
        <extracomment>%1 is how many cards are left on the board. The dots lead to it: keep the four lines of the window equally long.</extracomment>
        <translation>Cartas restantes  . . . . . . . . . . . . %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Total Different Hands . . . . . . . . . %1</source>
        <extracomment>%1 is how many kinds of hand the game made. The dots lead to it: keep the four lines of the window equally long.</extracomment>
        <translation>Manos distintas en total . . . . . . %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game Statistics</source>
        <translation>Estadísticas de la partida</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Close Window</source>
        <translation>&amp;Cerrar ventana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sorry, no more plays.  Entry fee lost: %1</source>
        <extracomment>%1 is the entry fee in dollars.</extracomment>
        <translation>Lo siento, sin jugadas.  Cuota de entrada perdida: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game Paused</source>
        <translation>Partida en pausa</translation>
    </message>
</context>
<context>
    <name>zandrel::GameTable</name>
    <message>
        <location filename="../src/app/game_table.cpp" line="+52"/>
        <source>Timer bonus</source>
        <translation>Bono de tiempo</translation>
    </message>
    <message>
        <location filename="../src/app/play_sequence_announcements.cpp" line="+49"/>
        <source>%1, %2. Game score %3.</source>
        <translation>%1, %2. Puntuación de la partida: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Joker play. Game score %1.</source>
        <translation>Jugada de comodín. Puntuación de la partida: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Column %1 closed.</source>
        <translation>Columna %1 cerrada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Columns %1 and %2 closed.</source>
        <translation>Columnas %1 y %2 cerradas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Frame moved to %1, column %2, row %3.</source>
        <translation>El marco pasa a %1, columna %2, fila %3.</translation>
    </message>
    <message>
        <location filename="../src/app/hand_panel_row.cpp" line="+186"/>
        <source>%1, not made</source>
        <translation>%1, ninguna vez</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, made once</source>
        <translation>%1, una vez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, made %2 times</source>
        <translation>%1, %2 veces</translation>
    </message>
    <message>
        <location filename="../src/app/game_table_commands.cpp" line="+20"/>
        <source>There are more plays left (the game will automatically notify you if there are not any more plays left).  Are you sure you want to forfeit game and the %1 entry fee?</source>
        <extracomment>%1 is the entry fee, a dollar amount.</extracomment>
        <translation>Todavía quedan jugadas (el juego te avisará automáticamente cuando no quede ninguna).  ¿Seguro que quieres abandonar la partida y la cuota de entrada de %1?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit Game?</source>
        <translation>¿Abandonar la partida?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Would you like to start the current game again from the beginning?<byte value="xd"/><byte value="xd"/>Yes = redeal the same hand without forfeiting the entry fee.<byte value="xd"/>No = deal a new hand and forfeit the entry fee for the current game.<byte value="xd"/>Cancel = return to the game in progress without redealing at all.<byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/></source>
        <extracomment>Yes, No and Cancel name the message&apos;s three buttons: use the words your language&apos;s buttons show.</extracomment>
        <translation>¿Quieres empezar otra vez la partida actual desde el principio?<byte value="xd"/><byte value="xd"/>Sí = repartir otra vez las mismas cartas sin perder la cuota de entrada.<byte value="xd"/>No = repartir cartas nuevas y perder la cuota de entrada de la partida actual.<byte value="xd"/>Cancelar = volver a la partida en curso sin repartir nada.<byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New Game or Same Deal?</source>
        <translation>¿Nueva partida o mismo reparto?</translation>
    </message>
    <message>
        <location filename="../src/app/deal_sequence.cpp" line="+40"/>
        <source>Shuffling the Cards.</source>
        <translation>Barajando las cartas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Deducting %1 from your bankroll...</source>
        <extracomment>The second line of the shuffling message; %1 is the entry fee. The leading blanks indent it.</extracomment>
        <translation>  Descontando %1 de tu saldo...</translation>
    </message>
    <message>
        <location filename="../src/app/end_of_game_sequence.cpp" line="+45"/>
        <source>No more plays. Game over: the game score %1 is below the %2 entry fee.</source>
        <translation>No quedan jugadas. Fin de la partida: la puntuación de la partida, %1, no llega a la cuota de entrada de %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No more plays. You won with a game score of %1.</source>
        <translation>No quedan jugadas. Has ganado con una puntuación de la partida de %1.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No more plays.  You Won!!!</source>
        <translation>Se acabó.  ¡¡¡Has ganado!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing to calculate final score ...</source>
        <translation>Preparando la puntuación final...</translation>
    </message>
    <message>
        <location filename="../src/app/play_sequence.cpp" line="+229"/>
        <source>The game score has reached the %1 entry fee.</source>
        <translation>La puntuación de la partida ha alcanzado la cuota de entrada de %1.</translation>
    </message>
    <message>
        <location filename="../src/app/game_table_timer.cpp" line="+23"/>
        <source>  Timer Bonus: NONE  </source>
        <extracomment>The timer panel once the bonus has run out; the blanks keep the text off the panel&apos;s edges.</extracomment>
        <translation>  Sin bono de tiempo  </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Timer Bonus: %1  </source>
        <extracomment>The timer panel; %1 is a dollar amount. The blanks keep the text off the panel&apos;s edges.</extracomment>
        <translation>  Bono de tiempo: %1  </translation>
    </message>
    <message>
        <location filename="../src/app/game_table_resume.cpp" line="+208"/>
        <source>The game you left unfinished could not be read back, so a new game is dealt. Its file is kept as %1.</source>
        <extracomment>%1 is the file the kept game was read from, now renamed.</extracomment>
        <translation>No se pudo volver a leer la partida que dejaste sin terminar, así que se reparte una partida nueva. Su archivo se conserva como %1.</translation>
    </message>
    <message>
        <location filename="../src/app/play_sequence_announcements.cpp" line="+27"/>
        <source>Play undone: %1. Game score %2.</source>
        <translation>Jugada deshecha: %1. Puntuación de la partida: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play undone: joker play. Game score %1.</source>
        <translation>Jugada deshecha: jugada de comodín. Puntuación de la partida: %1.</translation>
    </message>
    <message>
        <location filename="../src/app/deal_sequence.cpp" line="+21"/>
        <source>Deal %1, %2 paid. Bankroll %3.</source>
        <translation>Reparto %1, %2 pagados. Saldo: %3.</translation>
    </message>
    <message>
        <location filename="../src/app/game_table_reading.cpp" line="+21"/>
        <source>Game score %1. Bankroll %2. Timer bonus %3.</source>
        <translation>Puntuación de la partida: %1. Saldo: %2. Bono de tiempo: %3.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No card framed: an arrow key puts the frame on the board.</source>
        <translation>Ninguna carta enmarcada: una tecla de flecha pone el marco en el tablero.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, marked</source>
        <translation>%1, marcada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Column %1, top to bottom: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its cards from the top down, parted by semicolons.</extracomment>
        <translation>Columna %1, de arriba abajo: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Marked, 1 card marked</source>
        <translation>Marcada, 1 carta marcada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Marked, %1 cards marked</source>
        <translation>Marcada, %1 cartas marcadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unmarked, no cards marked</source>
        <translation>Desmarcada, ninguna carta marcada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unmarked, 1 card marked</source>
        <translation>Desmarcada, 1 carta marcada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unmarked, %1 cards marked</source>
        <translation>Desmarcada, %1 cartas marcadas</translation>
    </message>
</context>
<context>
    <name>zandrel::HandDefinitions</name>
    <message>
        <location filename="../src/rules/hand_definitions.cpp" line="+18"/>
        <source>1 PAIR<byte value="xd"/><byte value="xd"/>2 cards that are alike.<byte value="xd"/><byte value="xd"/>Example:  2 Fives<byte value="xd"/></source>
        <extracomment>A hand&apos;s pop-up: its name in capitals, then lines parted by carriage returns.</extracomment>
        <translation>PAREJA<byte value="xd"/><byte value="xd"/>2 cartas iguales.<byte value="xd"/><byte value="xd"/>Ejemplo:  2 cincos<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 PAIRS<byte value="xd"/><byte value="xd"/>2 sets of cards that are alike.<byte value="xd"/><byte value="xd"/>Example:  2 Jacks and 2 Fives<byte value="xd"/></source>
        <translation>DOBLE PAREJA<byte value="xd"/><byte value="xd"/>2 parejas de cartas iguales.<byte value="xd"/><byte value="xd"/>Ejemplo:  2 jotas y 2 cincos<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 OF A KIND<byte value="xd"/><byte value="xd"/>3 cards of the same value.<byte value="xd"/><byte value="xd"/>Example:  3 Sevens<byte value="xd"/></source>
        <translation>TRÍO<byte value="xd"/><byte value="xd"/>3 cartas del mismo valor.<byte value="xd"/><byte value="xd"/>Ejemplo:  3 sietes<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>STRAIGHT<byte value="xd"/><byte value="xd"/>A set of 5 sequential cards.<byte value="xd"/>(They do not have to be of the same suit.)<byte value="xd"/><byte value="xd"/>Example:  Three, Four, Five, Six, and Seven</source>
        <translation>ESCALERA<byte value="xd"/><byte value="xd"/>Una serie de 5 cartas seguidas.<byte value="xd"/>(No tienen que ser del mismo palo.)<byte value="xd"/><byte value="xd"/>Ejemplo:  tres, cuatro, cinco, seis y siete</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FLUSH<byte value="xd"/><byte value="xd"/>A set of any 5 cards all of the same suit.<byte value="xd"/><byte value="xd"/>Example:  5 Spades<byte value="xd"/></source>
        <translation>COLOR<byte value="xd"/><byte value="xd"/>Cualquier grupo de 5 cartas del mismo palo.<byte value="xd"/><byte value="xd"/>Ejemplo:  5 picas<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FULL HOUSE<byte value="xd"/><byte value="xd"/>The hand contains both a pair and a three of a kind.<byte value="xd"/>(Both the Pair and the Three of a Kind can be of any value.)<byte value="xd"/><byte value="xd"/>Example:  2 Fives and 3 Queens</source>
        <translation>FULL<byte value="xd"/><byte value="xd"/>La mano tiene a la vez una pareja y un trío.<byte value="xd"/>(Tanto la pareja como el trío pueden ser de cualquier valor.)<byte value="xd"/><byte value="xd"/>Ejemplo:  2 cincos y 3 reinas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4 OF A KIND<byte value="xd"/><byte value="xd"/>The hand contains 4 cards of the same value.<byte value="xd"/>(They do not have to be of the same suit.)<byte value="xd"/><byte value="xd"/>Example:  4 Kings</source>
        <translation>PÓQUER<byte value="xd"/><byte value="xd"/>La mano tiene 4 cartas del mismo valor.<byte value="xd"/>(No tienen que ser del mismo palo.)<byte value="xd"/><byte value="xd"/>Ejemplo:  4 reyes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>STRAIGHT FLUSH<byte value="xd"/><byte value="xd"/>A hand that can be arranged into a set of 5 sequential cards<byte value="xd"/>which are also of the same suit.  In other words, both a straight and a flush.<byte value="xd"/><byte value="xd"/>Example:  Three, Four, Five, Six, and Seven, AND they are all Clubs.</source>
        <translation>ESCALERA COLOR<byte value="xd"/><byte value="xd"/>Una mano que se puede ordenar en una serie de 5 cartas seguidas<byte value="xd"/>que además son del mismo palo.  Es decir, escalera y color a la vez.<byte value="xd"/><byte value="xd"/>Ejemplo:  tres, cuatro, cinco, seis y siete, Y TODAS de tréboles.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ROYAL FLUSH<byte value="xd"/><byte value="xd"/>5 cards containing a Ten, Jack, Queen, King, and Ace,<byte value="xd"/>AND they are all of the same suit.<byte value="xd"/><byte value="xd"/>Example:  Ten, Jack, Queen, King, and Ace, AND they are all Hearts.</source>
        <translation>ESCALERA REAL<byte value="xd"/><byte value="xd"/>5 cartas con un diez, una jota, una reina, un rey y un as,<byte value="xd"/>Y TODAS del mismo palo.<byte value="xd"/><byte value="xd"/>Ejemplo:  diez, jota, reina, rey y as, Y TODAS de corazones.</translation>
    </message>
</context>
<context>
    <name>zandrel::HandKind</name>
    <message>
        <location filename="../src/scoring/hand_kind.h" line="+36"/>
        <source>1 Pair</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Pareja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 Pairs</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Doble pareja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 of a Kind</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Trío</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Straight</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Escalera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flush</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Color</translation>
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
        <translation>Póquer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Straight Flush</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Escalera color</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Royal Flush</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Escalera real</translation>
    </message>
</context>
<context>
    <name>zandrel::HelpMenu</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="+30"/>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overview/&amp;Quick Start</source>
        <translation>Resumen/&amp;Guía rápida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check For &amp;Updates</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
</context>
<context>
    <name>zandrel::HelpWindow</name>
    <message>
        <location filename="../src/shell/qt/help_window.cpp" line="+43"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;h2&gt;This help page is missing&lt;/h2&gt;&lt;p&gt;The page &lt;b&gt;%1&lt;/b&gt; could not be found in the help folder. Use &lt;b&gt;Back&lt;/b&gt; or the contents to go on reading.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>Shown in place of a help page that is missing: %1 is the page&apos;s file name, &quot;Back&quot; names the Help window&apos;s button.</extracomment>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Falta esta página de ayuda&lt;/h2&gt;&lt;p&gt;No se ha encontrado la página &lt;b&gt;%1&lt;/b&gt; en la carpeta de la ayuda. Usa &lt;b&gt;Atrás&lt;/b&gt; o el contenido para seguir leyendo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 Help</source>
        <extracomment>The Help window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&amp;Contents</source>
        <extracomment>A button of the Help window, whose three buttons&apos; access keys differ from each other.</extracomment>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Contents</source>
        <extracomment>The first entry of the Help window&apos;s list of pages: the page that lists them all.</extracomment>
        <translation>Contenido</translation>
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
        <translation>No se han encontrado las páginas de ayuda de %1.<byte value="xd"/><byte value="xd"/>Deberían estar en la carpeta %2<byte value="xd"/><byte value="xd"/>Si vuelves a instalar el juego, volverán a su sitio.</translation>
    </message>
</context>
<context>
    <name>zandrel::HintText</name>
    <message>
        <location filename="../src/rules/hint_text.cpp" line="+31"/>
        <source> You don&apos;t need a hint for this Zandrel, <byte value="xd"/>    Look at the cards and don&apos;t be such a Joker!</source>
        <extracomment>The hint rhyme for a joker on the board: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> No necesitas pista para este festín: <byte value="xd"/>    mira bien las cartas, ¡que ahí hay un comodín!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> We read in the Bible that Noah had a bunch:<byte value="xd"/>    if you can&apos;t find one of these, then you must be out to lunch!</source>
        <extracomment>The hint rhyme for a pair: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> En el arca de Noé iban todos de dos en dos:<byte value="xd"/>    si no ves una pareja, ¡que te ayude Dios!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Double - Double:<byte value="xd"/>    four twins in trouble.</source>
        <extracomment>The hint rhyme for two pairs: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Doble - Doble:<byte value="xd"/>    cuatro gemelos en un lío enorme.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> You don&apos;t need a hint, it&apos;s in front of your nose:<byte value="xd"/>    look for five strangers wearing the same clothes.</source>
        <extracomment>The hint rhyme for a flush: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> No te hace falta pista, lo ve cualquiera:<byte value="xd"/>    busca cinco extraños vestidos de la misma manera.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> The answer you seek is the answer I bring:<byte value="xd"/>    look for the five who are straight as a string.</source>
        <extracomment>The hint rhyme for a straight: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Aquí está la respuesta que andabas buscando:<byte value="xd"/>    busca a cinco seguidos que van escalando.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> These five may begin to question your loyalty:<byte value="xd"/>    always bow down in the presence of royalty.</source>
        <extracomment>The hint rhyme for a royal or high straight: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Estos cinco pondrán a prueba tu lealtad:<byte value="xd"/>    inclínate siempre ante Su Majestad.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sorry, there are no valid plays left.</source>
        <translation>Lo siento, no quedan jugadas válidas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>NOTE: Each hint adds 9 seconds to the game clock, which takes $45 from the &apos;Timer Bonus&apos;.  If you&apos;re stuck, it may be a small price to pay for a quick hint (the choice is yours).</source>
        <extracomment>A hint adds 9 seconds to the clock, and each second takes $5 from the Timer Bonus.</extracomment>
        <translation>NOTA: Cada pista añade 9 segundos al reloj de la partida, lo que quita $45 del «Bono de tiempo».  Si estás atascado, puede ser un precio pequeño por una pista rápida (tú decides).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game Hint</source>
        <translation>Pista</translation>
    </message>
</context>
<context>
    <name>zandrel::HistoryWindow</name>
    <message>
        <location filename="../src/scoring/qt/history_window.cpp" line="+37"/>
        <location line="+70"/>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>History of %1</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Historial de %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Games, the latest first:</source>
        <translation>&amp;Partidas, la más reciente primero:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Play This Deal Again</source>
        <translation>&amp;Volver a jugar este reparto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Games won</source>
        <translation>Partidas ganadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Win rate</source>
        <extracomment>%1 is a whole number of percent.</extracomment>
        <translation>Porcentaje de victorias</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current winning streak</source>
        <translation>Racha de victorias actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest winning streak</source>
        <translation>Racha de victorias más larga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best final score</source>
        <translation>Mejor puntuación final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average final score</source>
        <translation>Puntuación final media</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total won</source>
        <translation>Total ganado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total paid in entry fees</source>
        <translation>Total pagado en cuotas de entrada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Figures of your games</source>
        <translation>Cifras de tus partidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Figure</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+14"/>
        <source>Bankroll after each game</source>
        <translation>Saldo tras cada partida</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>No game finished yet</source>
        <translation>Aún no has terminado ninguna partida</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bankroll in dollars</source>
        <translation>Saldo en dólares</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Chart of your bankroll after each game</source>
        <translation>Gráfico de tu saldo tras cada partida</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No game has been finished yet, so there is no bankroll to draw.</source>
        <translation>Todavía no se ha terminado ninguna partida, así que no hay saldo que dibujar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One game has been finished so far; the bankroll after it was %1.</source>
        <extracomment>%1 is the bankroll.</extracomment>
        <translation>Hasta ahora se ha terminado una partida; después el saldo era de %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>Over %n games the bankroll went from %1 after the first to %2 after the last. It was highest at %3, after game %4, and lowest at %5, after game %6.</source>
        <extracomment>%n is the number of games, always two or more; %1 the bankroll after the first game, %2 after the last; %3 the highest bankroll and %4 the game it followed; %5 the lowest and %6 its game.</extracomment>
        <translation>
            <numerusform>A lo largo de %n partidas, el saldo pasó de %1 tras la primera a %2 tras la última. Fue máximo, %3, tras la partida %4, y mínimo, %5, tras la partida %6.</numerusform>
            <numerusform>A lo largo de %n partidas, el saldo pasó de %1 tras la primera a %2 tras la última. Fue máximo, %3, tras la partida %4, y mínimo, %5, tras la partida %6.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your games, the latest first</source>
        <translation>Tus partidas, la más reciente primero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Enter on a game, or click its deal number, to play that deal again.</source>
        <translation>Pulsa Intro sobre una partida, o haz clic en su número de reparto, para volver a jugar ese reparto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deal</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Final score</source>
        <translation>Puntuación final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bankroll after</source>
        <translation>Saldo después</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Play deal %1 again</source>
        <extracomment>A deal&apos;s number in the list of games; %1 is the number.</extracomment>
        <translation>Volver a jugar el reparto %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Won</source>
        <translation>Ganada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lost</source>
        <translation>Perdida</translation>
    </message>
</context>
<context>
    <name>zandrel::LiveWinStatus</name>
    <message>
        <location filename="../src/app/live_win_status.cpp" line="+112"/>
        <source>This deal can still be won</source>
        <translation>Este reparto aún se puede ganar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No winning line left</source>
        <translation>Ya no queda forma de ganar</translation>
    </message>
</context>
<context>
    <name>zandrel::MainWindow</name>
    <message>
        <location filename="../src/app/main_window.cpp" line="+153"/>
        <source>Do you want to forfeit the current game and the %1 entry fee?</source>
        <extracomment>%1 is the entry fee, a dollar amount.</extracomment>
        <translation>¿Quieres abandonar la partida actual y la cuota de entrada de %1?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit Current Game?</source>
        <translation>¿Abandonar la partida actual?</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_startup.cpp" line="+33"/>
        <source>Another copy of Zandrel is using the game&apos;s data -- close it and start the game again, or, if you feel no other copy is running, just restart your computer to correct this problem.</source>
        <translation>Otra copia de Zandrel está usando los datos del juego: ciérrala y vuelve a arrancar el juego o, si crees que no hay ninguna otra copia abierta, reinicia el ordenador para resolver el problema.</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_help.cpp" line="+26"/>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound off</source>
        <translation>Sonido desactivado</translation>
    </message>
</context>
<context>
    <name>zandrel::MarkPicture</name>
    <message>
        <location filename="../src/board/qt/mark_picture.cpp" line="+43"/>
        <source>PLAY</source>
        <extracomment>The word on the small tag that marks a card for play; about 4 capitals fit.</extracomment>
        <translation>TIRA</translation>
    </message>
</context>
<context>
    <name>zandrel::MenuBar</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="-69"/>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>zandrel::MessageWindow</name>
    <message>
        <location filename="../src/rules/qt/message_window.cpp" line="+118"/>
        <source>No more plays.  You won!</source>
        <translation>No quedan jugadas.  ¡Has ganado!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing to calculate final score ...</source>
        <translation>Preparando la puntuación final...</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerListFileMenu</name>
    <message>
        <location filename="../src/players/qt/player_list_window.cpp" line="+141"/>
        <source>&amp;Add a Player</source>
        <translation>&amp;Añadir jugador</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Delete Player</source>
        <translation>&amp;Eliminar jugador</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerListHelpMenu</name>
    <message>
        <location line="+34"/>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Overview/&amp;Quick Start</source>
        <translation>Resumen/&amp;Guía rápida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check for &amp;Updates</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerListMenuBar</name>
    <message>
        <location line="-62"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerListViewMenu</name>
    <message>
        <location line="-3"/>
        <source>&amp;Top Ten List</source>
        <translation>&amp;Lista de los diez mejores</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerMoney</name>
    <message>
        <location filename="../src/players/player_status.cpp" line="+32"/>
        <source>Player: %1     Bankroll: %2</source>
        <extracomment>The main window&apos;s status line: %1 is the player&apos;s name, %2 the bankroll in dollars. The five blanks part the two.</extracomment>
        <translation>Jugador: %1     Saldo: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Player: %1     Bankroll: %2     Average Score: %3</source>
        <extracomment>The main window&apos;s status line: %1 is the player&apos;s name, %2 the bankroll and %3 the average score, both in dollars. The five blanks part the three.</extracomment>
        <translation>Jugador: %1     Saldo: %2     Puntuación media: %3</translation>
    </message>
</context>
<context>
    <name>zandrel::PulseStream</name>
    <message>
        <location filename="../src/shell/qt/pulse_stream.cpp" line="+81"/>
        <source>Sound effects</source>
        <translation>Efectos de sonido</translation>
    </message>
</context>
<context>
    <name>zandrel::RefusalReason</name>
    <message>
        <location filename="../src/rules/refusal_reason.cpp" line="+10"/>
        <source>Not a poker hand</source>
        <translation>No es una mano de póquer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cards do not touch</source>
        <translation>Las cartas no se tocan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A joker plays alone or with one other card</source>
        <translation>Un comodín se juega solo o con una sola carta más</translation>
    </message>
    <message>
        <location filename="../src/rules/refusal_reason.h" line="+15"/>
        <source>Five cards already marked</source>
        <translation>Ya hay cinco cartas marcadas</translation>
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
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Hands made</source>
        <translation>Manos hechas</translation>
    </message>
</context>
<context>
    <name>zandrel::ScoreboardSteps</name>
    <message>
        <location filename="../src/scoring/scoreboard_steps.cpp" line="+20"/>
        <source>Amazing!!!  You cleared ALL of the cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>¡¡¡Increíble!!!  ¡Has despejado TODAS las cartas!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wow!!!  You cleared all but 1 card!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>¡¡¡Guau!!!  ¡Has despejado todas las cartas menos 1!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Great Job!!!  You cleared all but 2 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>¡¡¡Gran trabajo!!!  ¡Has despejado todas las cartas menos 2!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WOW!!!  You cleared all but 3 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>¡¡¡GUAU!!!  ¡Has despejado todas las cartas menos 3!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superb!!!  You cleared all but 4 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>¡¡¡Magnífico!!!  ¡Has despejado todas las cartas menos 4!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very nice!!!  You cleared all but 5 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>¡¡¡Muy bien!!!  ¡Has despejado todas las cartas menos 5!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good Job!!!  You cleared all but 6 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>¡¡¡Buen trabajo!!!  ¡Has despejado todas las cartas menos 6!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sweet!!!  You cleared all but 7 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>¡¡¡Genial!!!  ¡Has despejado todas las cartas menos 7!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not Bad!!!  You cleared all but 8 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>¡¡¡Nada mal!!!  ¡Has despejado todas las cartas menos 8!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good!!!  You cleared all but 9 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>¡¡¡Bien!!!  ¡Has despejado todas las cartas menos 9!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pretty Good!!!  You cleared all but 10 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>¡¡¡Bastante bien!!!  ¡Has despejado todas las cartas menos 10!  </translation>
    </message>
    <message>
        <location line="+76"/>
        <source>You have just earned a %1 bonus.</source>
        <extracomment>Follows the praise for clearing the board; %1 is the bonus in dollars.</extracomment>
        <translation>Acabas de ganar un bono de %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 Number of Different Hands (?) x %2 . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line before its count: %1 is the line&apos;s mark, %2 the bonus per hand. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Número de manos distintas (?) x %2 . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 Number of Different Hands (%2) x %3 . . . . . . . . . . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line: %1 is the line&apos;s mark, %2 the number of different hands made, %3 the bonus per hand. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Número de manos distintas (%2) x %3 . . . . . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 Cards Removed (?) x %2 . . . . . . . . . . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line before its count: %1 is the line&apos;s mark, %2 the bonus per card. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Cartas retiradas (?) x %2 . . . . . . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 Cards Removed (%2) x %3 . . . . . . . . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line: %1 is the line&apos;s mark, %2 the number of cards removed, %3 the bonus per card. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Cartas retiradas (%2) x %3 . . . . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 Cards Removed (%2) x %3 + %4 . . . . . . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line: %1 is the line&apos;s mark, %2 the number of cards removed, %3 the bonus per card, %4 the bonus for clearing the board. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Cartas retiradas (%2) x %3 + %4 . . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 Timer Bonus . . . . . . . . . . . . . . . . . . . . . . . . . . . . .</source>
        <extracomment>A scoreboard line: %1 is the line&apos;s mark. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Bono de tiempo . . . . . . . . . . . . . . . . . . . . . . . . . .</translation>
    </message>
</context>
<context>
    <name>zandrel::Staleness</name>
    <message numerus="yes">
        <location filename="../src/shell/staleness.cpp" line="+54"/>
        <source>NOTE: %1 version %2 was compiled on %3 and, therefore, is %4 days old.<byte value="xd"/><byte value="xd"/>Would you like to check for a more recent version now?</source>
        <extracomment>%1 is the program&apos;s name, %2 its version number, %3 the date it was built, %4 how many days ago that was (always 181 or more). Carriage returns break the lines.</extracomment>
        <translation>
            <numerusform>NOTA: La versión %2 de %1 se compiló el %3, así que tiene %4 día de antigüedad.<byte value="xd"/><byte value="xd"/>¿Quieres buscar ahora una versión más reciente?</numerusform>
            <numerusform>NOTA: La versión %2 de %1 se compiló el %3, así que tiene %4 días de antigüedad.<byte value="xd"/><byte value="xd"/>¿Quieres buscar ahora una versión más reciente?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Version Check</source>
        <translation>Comprobación de versión</translation>
    </message>
</context>
<context>
    <name>zandrel::StatusBar</name>
    <message>
        <location filename="../src/app/status_bar.cpp" line="+24"/>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+21"/>
        <source>Game score</source>
        <translation>Puntuación de la partida</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Game:  %1</source>
        <extracomment>The game&apos;s score in the status bar; %1 is a dollar amount.</extracomment>
        <translation>Partida:  %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game score, entry fee reached</source>
        <translation>Puntuación de la partida, cuota de entrada alcanzada</translation>
    </message>
</context>
<context>
    <name>zandrel::StorageProblemReporter</name>
    <message>
        <location filename="../src/players/storage_problem_reporter.cpp" line="+23"/>
        <source>You may go on playing: the game keeps your bankroll and preferences and tries to save them again at every change, but money won or lost may be gone when the game closes before the folder takes it.</source>
        <translation>Puedes seguir jugando: el juego conserva tu saldo y tus preferencias e intenta guardarlos de nuevo con cada cambio, pero el dinero ganado o perdido puede perderse si el juego se cierra antes de que la carpeta lo acepte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You may go on playing: the game keeps the high scores and tries to save them again at every change, but a new high score may be gone when the game closes before the folder takes it.</source>
        <translation>Puedes seguir jugando: el juego conserva las mejores puntuaciones e intenta guardarlas de nuevo con cada cambio, pero una nueva mejor puntuación puede perderse si el juego se cierra antes de que la carpeta la acepte.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Zandrel cannot keep its data in the folder<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reason: %2 (%3).</source>
        <extracomment>%1 is a folder&apos;s path, %2 why the system refused (a sentence of its own, no full stop), %3 the file&apos;s name. Carriage returns break the lines.</extracomment>
        <translation>Zandrel no puede guardar sus datos en la carpeta<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Motivo: %2 (%3).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The players file could not be read, so no player is listed.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reason: %2.<byte value="xd"/><byte value="xd"/>The file is left exactly as it is: the game does not write over it. Move it away or mend it, then start the game again to see its players.</source>
        <extracomment>%1 is the players file&apos;s path, %2 why the system refused (no full stop of its own). Carriage returns break the lines.</extracomment>
        <translation>No se ha podido leer el archivo de jugadores, así que la lista no muestra ningún jugador.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Motivo: %2.<byte value="xd"/><byte value="xd"/>El archivo se queda tal como está: el juego no lo sobrescribe. Muévelo a otro sitio o repáralo, y vuelve a arrancar el juego para ver sus jugadores.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Players Not Read</source>
        <translation>Jugadores no leídos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The high scores file could not be read, so no high score is listed.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reason: %2.<byte value="xd"/><byte value="xd"/>The file is left exactly as it is: the game does not write over it, and no score enters it. Move it away or mend it, then start the game again to see its high scores.</source>
        <extracomment>%1 is the top ten file&apos;s path, %2 why the system refused (no full stop of its own). Carriage returns break the lines.</extracomment>
        <translation>No se ha podido leer el archivo de mejores puntuaciones, así que la lista no muestra ninguna puntuación.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Motivo: %2.<byte value="xd"/><byte value="xd"/>El archivo se queda tal como está: el juego no lo sobrescribe y ninguna puntuación entra en él. Muévelo a otro sitio o repáralo, y vuelve a arrancar el juego para ver sus puntuaciones.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>High Scores Not Read</source>
        <translation>Mejores puntuaciones no leídas</translation>
    </message>
    <message numerus="yes">
        <location line="+36"/>
        <source>Part of the players file cannot be read as players, so it is set aside and not listed.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Lines set aside: %n<byte value="xd"/>Line numbers: %2<byte value="xd"/><byte value="xd"/>What is set aside stays in the file exactly as it is: the game does not write over it. Mend it or move it away, then start the game again to see its players.</source>
        <extracomment>%n is how many lines were set aside, %1 the players file&apos;s path, %2 the numbers of those lines in the file, such as &quot;3, 7&quot;. Carriage returns break the lines.</extracomment>
        <translation>
            <numerusform>Una parte del archivo de jugadores no se puede leer como jugadores, así que se deja aparte y no aparece en la lista.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Línea apartada: %n<byte value="xd"/>Número de línea: %2<byte value="xd"/><byte value="xd"/>Lo que se deja aparte se queda en el archivo tal como está: el juego no lo sobrescribe. Repáralo o muévelo a otro sitio, y vuelve a arrancar el juego para ver sus jugadores.</numerusform>
            <numerusform>Una parte del archivo de jugadores no se puede leer como jugadores, así que se deja aparte y no aparece en la lista.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Líneas apartadas: %n<byte value="xd"/>Números de línea: %2<byte value="xd"/><byte value="xd"/>Lo que se deja aparte se queda en el archivo tal como está: el juego no lo sobrescribe. Repáralo o muévelo a otro sitio, y vuelve a arrancar el juego para ver sus jugadores.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Players Set Aside</source>
        <translation>Jugadores apartados</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Game Data Not Saved</source>
        <translation>Datos del juego no guardados</translation>
    </message>
    <message>
        <location line="-162"/>
        <source>You may go on playing: your bankroll and the high scores are kept as ever. The game tries again at every change to enter the games just played into your history, but they may be missing from it when the game closes before the database takes them.</source>
        <translation>Puedes seguir jugando: tu saldo y los diez mejores se conservan como siempre. El juego vuelve a intentar, con cada cambio, anotar en tu historial las partidas recién jugadas, pero pueden faltar en él si el juego se cierra antes de que la base de datos las reciba.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The history of your games could not be read: the database is damaged or not one of this game&apos;s.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>It is set aside exactly as it was, under<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>and a new history begins with the next game. The players and their bankrolls are not touched.</source>
        <extracomment>%1 is the history database&apos;s path, %2 the path it was moved to. Carriage returns break the lines.</extracomment>
        <translation>No se ha podido leer el historial de tus partidas: la base de datos está dañada o no es de este juego.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Se aparta tal como estaba, con el nombre<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>y con la próxima partida empieza un historial nuevo. Los jugadores y sus saldos no se tocan.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>History Set Aside</source>
        <translation>Historial apartado</translation>
    </message>
</context>
<context>
    <name>zandrel::Toolbar</name>
    <message>
        <location filename="../src/app/toolbar.cpp" line="+26"/>
        <source>High Scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player List</source>
        <translation>Lista de jugadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo Last Move</source>
        <translation>Deshacer última jugada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game Stats</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause Game</source>
        <translation>Pausar partida</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Use &amp;Sound Effects</source>
        <translation>Efectos de &amp;sonido</translation>
    </message>
    <message>
        <location line="+25"/>
        <source> High Scores </source>
        <extracomment>The captions that show over the toolbar&apos;s buttons; the blanks keep them off the caption&apos;s edges.</extracomment>
        <translation> Los diez mejores </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Player List </source>
        <translation> Jugadores </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Undo Last Move </source>
        <translation> Deshacer jugada </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Game Stats </source>
        <translation> Estadísticas </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Hint </source>
        <translation> Pista </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Help </source>
        <translation> Ayuda </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Pause Game </source>
        <translation> Pausar partida </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Restart Game</source>
        <translation> Reiniciar partida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Start New Game</source>
        <translation> Nueva partida</translation>
    </message>
</context>
<context>
    <name>zandrel::TopTenSaves</name>
    <message>
        <location filename="../src/scoring/top_ten_saves.cpp" line="+31"/>
        <source>The high scores were not reset: the game does not write over a high scores file it could not read.</source>
        <translation>No se han reiniciado las mejores puntuaciones: el juego no sobrescribe un archivo de mejores puntuaciones que no ha podido leer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High Scores Not Reset</source>
        <translation>Mejores puntuaciones no reiniciadas</translation>
    </message>
</context>
<context>
    <name>zandrel::TopTenStartup</name>
    <message>
        <location filename="../src/scoring/top_ten_startup.cpp" line="+67"/>
        <source>The Top Ten High Scores have not been added to in over 15 days.  Would you like to clear them now?</source>
        <translation>Nadie ha entrado en la lista de los diez mejores en más de 15 días.  ¿Quieres borrar las puntuaciones ahora?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear High Scores?</source>
        <translation>¿Borrar las mejores puntuaciones?</translation>
    </message>
</context>
<context>
    <name>zandrel::UpdateCheck</name>
    <message>
        <location filename="../src/shell/update_check.cpp" line="+20"/>
        <source>ERROR: Although some updates may exist, you must be logged in as an &apos;Administrator&apos; of this system to make any updates.  Please log in as a system &apos;Administrator&apos; and try again.  </source>
        <extracomment>Keep the two blanks at the end.</extracomment>
        <translation>ERROR: Aunque puede haber actualizaciones, tienes que iniciar sesión como «Administrador» de este sistema para instalarlas.  Inicia sesión como «Administrador» del sistema y vuelve a intentarlo.  </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Administrator Privileges Error</source>
        <translation>Error de privilegios de administrador</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your web browser should be pointing to information showing the most recent updates.  If there is a later version of the program with updates or new features that you would like, you are encouraged to download and install that version before continuing.<byte value="xd"/><byte value="xd"/>Select &apos;Yes&apos; if you are satisfied with the version you have and wish to continue now.  Select &apos;No&apos; if you do not have the latest version and wish to download and install the latest version before your continue.</source>
        <extracomment>Follows the line &quot;You currently have (program) version (number)&quot;. &apos;Yes&apos; and &apos;No&apos; name the message&apos;s buttons: use the names the buttons have in the language. Carriage returns break the lines.</extracomment>
        <translation>Tu navegador web debería mostrar información sobre las actualizaciones más recientes.  Si hay una versión posterior del programa con mejoras o novedades que te interesen, te recomendamos descargarla e instalarla antes de continuar.<byte value="xd"/><byte value="xd"/>Elige «Sí» si estás satisfecho con la versión que tienes y quieres continuar ahora.  Elige «No» si no tienes la última versión y quieres descargarla e instalarla antes de continuar.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Version Check</source>
        <translation>Comprobación de versión</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>An error occured trying to launch your web browser.  This problem is likely because your system does not have a default web browser set up, or you are not connected to the Internet.  It is recommended you try to correct the problem and then try again.  Otherwise, you will need to manually launch your browser and/or connect to the Internet and then go to %1</source>
        <extracomment>%1 is the address of the page of the game&apos;s releases.</extracomment>
        <translation>Se ha producido un error al abrir tu navegador web.  Lo más probable es que tu sistema no tenga configurado un navegador web predeterminado o que no estés conectado a Internet.  Te recomendamos corregir el problema y volver a intentarlo.  Si no, tendrás que abrir el navegador a mano y/o conectarte a Internet, y luego ir a %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error Launching Browser</source>
        <translation>Error al abrir el navegador</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>You current have %1 version %2</source>
        <extracomment>Opens the message that follows a check for updates from the menu: %1 is the program&apos;s name, %2 its version number. Means the same as &quot;You currently have %1 version %2&quot;.</extracomment>
        <translation>Tienes la versión %2 de %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You currently have %1 version %2</source>
        <extracomment>Opens the message that follows a check for updates offered at start: %1 is the program&apos;s name, %2 its version number.</extracomment>
        <translation>Tienes la versión %2 de %1</translation>
    </message>
</context>
<context>
    <name>zandrel::ViewMenu</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="-17"/>
        <source>Current Game &amp;Stats</source>
        <translation>&amp;Estadísticas de la partida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Player List</source>
        <translation>&amp;Lista de jugadores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Top Ten Scores</source>
        <translation>Los &amp;diez mejores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H&amp;istory of Your Games...</source>
        <translation>&amp;Historial de tus partidas...</translation>
    </message>
    <message>
        <location filename="../src/app/full_screen_command.cpp" line="+14"/>
        <source>&amp;Full Screen</source>
        <translation>Pantalla &amp;completa</translation>
    </message>
</context>
<context>
    <name>zandrel::frmAbout</name>
    <message>
        <location filename="../src/shell/qt/about_window.cpp" line="+51"/>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Solitaire played with poker hands.</source>
        <translation>Solitario con manos de póquer.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;OK</source>
        <extracomment>A button of the About window, whose two buttons&apos; access keys differ from each other.</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check for &amp;Updates Online ...</source>
        <translation>&amp;Buscar actualizaciones en línea...</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number.</extracomment>
        <translation>Versión %1</translation>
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
        <translation>Nombre del nuevo jugador</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type the new player&apos;s name:</source>
        <translation>Nombre del nuevo jugador:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Not allowed in a name: %1</source>
        <translation>No se admite en un nombre: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Player names can use the letters, digits and signs of Western European languages.</source>
        <translation>Los nombres de jugador pueden usar las letras, cifras y signos de los idiomas de Europa occidental.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>A player by the name of  %1 already exists.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Ya existe un jugador llamado %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Player Name Already Exists</source>
        <translation>El jugador ya existe</translation>
    </message>
</context>
<context>
    <name>zandrel::frmExample</name>
    <message>
        <location filename="../src/shell/qt/example_window.cpp" line="+33"/>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>In the above example, you would LEFT click once on each of the 10&apos;s, then RIGHT click to make the play.  The 10&apos;s will be removed, and the cards above them will drop down to fill in the holes.</source>
        <extracomment>Under a picture of the board with two tens marked.</extracomment>
        <translation>En este ejemplo, harías clic IZQUIERDO una vez en cada uno de los dieces y luego clic DERECHO para hacer la jugada.  Los dieces se retiran y las cartas que tienen encima caen para llenar los huecos.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This is only a picture to provide an example.</source>
        <translation>Esto es solo una imagen de ejemplo.</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>With the keyboard, you would move the frame onto each of the 10&apos;s with the arrow keys and press Space on each, then press Enter to make the play.</source>
        <translation>Con el teclado, llevarías el marco a cada uno de los dieces con las teclas de flecha y pulsarías Espacio en cada uno; luego pulsarías Intro para hacer la jugada.</translation>
    </message>
</context>
<context>
    <name>zandrel::frmInstructions</name>
    <message>
        <location filename="../src/shell/qt/instructions_window.cpp" line="+92"/>
        <source>Instructions (Quick Start)</source>
        <translation>Instrucciones (Guía rápida)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Do &amp;not show these instructions again at startup for %1</source>
        <extracomment>%1 is the player&apos;s name. The window&apos;s two controls&apos; access keys differ from each other.</extracomment>
        <translation>&amp;No volver a mostrar estas instrucciones a %1 al empezar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The object of the game is to identify poker hands within the deck of cards that has been dealt and evenly spread out face up.  Once a poker hand has been marked to play, the cards that make up the hand are removed, points are awarded, and any cards above them fall down to take their place.  If all the cards in a column are removed, the columns will shift to close the gap.</source>
        <translation>El objetivo del juego es encontrar manos de póquer entre las cartas repartidas boca arriba.  Cuando juegas una mano de póquer marcada, sus cartas se retiran, ganas puntos y las cartas que tenían encima caen para ocupar su lugar.  Si se retiran todas las cartas de una columna, las columnas se desplazan para cerrar el hueco.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click here to view the example screen (again).</source>
        <translation>Haz clic aquí para ver (otra vez) la pantalla de ejemplo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never give up!!!  The game isn&apos;t over until there are no valid moves remaining -- and the computer will conveniently let you know if that has happened.  If you really get stuck, there are clever hints available from the &quot;View&quot; pull-down menu or on the tool bar (or just press Ctrl-H).</source>
        <extracomment>&quot;View&quot; names the game&apos;s View menu, and Ctrl-H the key that asks for a hint.</extracomment>
        <translation>¡¡¡No te rindas nunca!!!  La partida no termina hasta que no quedan jugadas válidas, y el ordenador te avisará cuando eso pase.  Si de verdad te atascas, tienes pistas muy útiles en el menú «Ver» o en la barra de herramientas (o pulsa Ctrl-H).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click here to read additional tips in the Help System ...</source>
        <translation>Haz clic aquí para leer más consejos en la Ayuda...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>With the keyboard, the arrow keys move a frame from card to card, Space marks or unmarks the framed card and Enter plays the marked cards; S reads the score, M the marked cards and C the framed column.</source>
        <translation>Con el teclado, las teclas de flecha mueven un marco de una carta a otra, Espacio marca o desmarca la carta enmarcada e Intro juega las cartas marcadas; S lee la puntuación, M las cartas marcadas y C la columna del marco.</translation>
    </message>
</context>
<context>
    <name>zandrel::frmPlayerList</name>
    <message>
        <location filename="../src/players/qt/player_list_window.cpp" line="-63"/>
        <source>Player List: choose who plays</source>
        <translation>Lista de jugadores: elige quién juega</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>%1 Player List</source>
        <extracomment>The window&apos;s heading; %1 is the program&apos;s name.</extracomment>
        <translation>Jugadores de %1</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Player Name:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bankroll:</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average Score:</source>
        <translation>Puntuación media:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Close Window</source>
        <translation>&amp;Cerrar ventana</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>GAME IN PROGRESS: The following is a list of players and their current scores.  Please note, however, that you may not change players while a game is in progress.</source>
        <translation>PARTIDA EN CURSO: Esta es la lista de jugadores con sus puntuaciones actuales.  Pero ten en cuenta que no puedes cambiar de jugador mientras haya una partida en curso.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To select a player and begin the game, highlight the player&apos;s name and press Enter on your keyboard, or doublclick the player&apos;s name.  Use the &amp;File pull-down menu above to add or delete players from the list.</source>
        <extracomment>&quot;&amp;File&quot; names the File menu of this window, its access key underlined as the menu&apos;s is.</extracomment>
        <translation>Para elegir un jugador y empezar la partida, selecciona su nombre y pulsa Intro en el teclado, o haz doble clic en el nombre.  Usa el menú &amp;Archivo de arriba para añadir o eliminar jugadores.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>You may not change players while a game is in progress.  Select the &quot;Close Window&quot; option when you are ready to return to the game.</source>
        <extracomment>&quot;Close Window&quot; names this window&apos;s button.</extracomment>
        <translation>No puedes cambiar de jugador mientras haya una partida en curso.  Elige «Cerrar ventana» cuando quieras volver a la partida.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GAME IN PROGRESS</source>
        <translation>PARTIDA EN CURSO</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please select a player from the list, or add a new one using the &quot;File&quot; pull-down menu.</source>
        <extracomment>&quot;File&quot; names this window&apos;s File menu.</extracomment>
        <translation>Elige un jugador de la lista o añade uno nuevo con el menú «Archivo».</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+38"/>
        <location line="+31"/>
        <source>No Player Selected</source>
        <translation>Ningún jugador elegido</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>The new player %1 could not be added.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>No se ha podido añadir el nuevo jugador %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player Not Added</source>
        <translation>Jugador no añadido</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please select a player from the list.</source>
        <translation>Elige un jugador de la lista.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete %1 and his/her bankroll of %2 now?</source>
        <extracomment>%1 is the player&apos;s name, %2 the player&apos;s bankroll in dollars.</extracomment>
        <translation>¿Eliminar ahora a %1 y su saldo de %2?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete Player?</source>
        <translation>¿Eliminar jugador?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The player %1 could not be deleted.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>No se ha podido eliminar al jugador %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player Not Deleted</source>
        <translation>Jugador no eliminado</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You have not selected a player yet.  Do you wish to exit the game?</source>
        <translation>Todavía no has elegido ningún jugador.  ¿Quieres salir del juego?</translation>
    </message>
</context>
<context>
    <name>zandrel::frmScoreboard</name>
    <message>
        <location filename="../src/scoring/qt/scoreboard_window.cpp" line="+135"/>
        <source>Final Scoreboard</source>
        <translation>Marcador final</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 Scoreboard</source>
        <extracomment>The window&apos;s heading; %1 is the program&apos;s name.</extracomment>
        <translation>Marcador de %1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Game Score  . . . . . . . . . . . . . . . . . . . . . . . . . . . .</source>
        <extracomment>A scoreboard line; the dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>Puntuación de la partida . . . . . . . . . . . . . . . . . .</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>BONUSES</source>
        <extracomment>The heading over the scoreboard&apos;s three bonus lines.</extracomment>
        <translation>BONOS</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>FINAL SCORE (Game Score + Bonuses) . . . . . . .</source>
        <extracomment>A scoreboard line; the dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>PUNTUACIÓN FINAL (Partida + Bonos) . . . . . . .</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;New Deal</source>
        <extracomment>A button of the scoreboard, whose four buttons&apos; access keys differ from each other.</extracomment>
        <translation>&amp;Nuevo reparto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Same Deal</source>
        <translation>&amp;Mismo reparto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close Window</source>
        <translation>&amp;Cerrar ventana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit Game</source>
        <translation>&amp;Salir del juego</translation>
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
        <translation>Tablero despejado</translation>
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
        <translation>Bienvenido al juego Zandrel</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Welcome to the ...</source>
        <extracomment>The title&apos;s greeting; the letter tiles of &quot;GAME&quot; and &quot;ZANDREL&quot; follow it below.</extracomment>
        <translation>Bienvenido al ...</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>GAME</source>
        <extracomment>The word the first row of letter tiles spells under the greeting &quot;Welcome to the ...&quot;, one tile per letter, in capitals; the second row spells &quot;ZANDREL&quot;. Up to 7 letters fit side by side.</extracomment>
        <translation>JUEGO</translation>
    </message>
</context>
<context>
    <name>zandrel::frmTopTen</name>
    <message>
        <location filename="../src/scoring/qt/top_ten_window.cpp" line="+95"/>
        <source>Top Ten Scores</source>
        <translation>Los diez mejores</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 Top Ten Scores</source>
        <extracomment>The window&apos;s heading; %1 is the program&apos;s name.</extracomment>
        <translation>Los diez mejores de %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Player                               Score</source>
        <extracomment>The heading over the fixed-pitch columns of names and scores: the blanks put the column names over their columns. Keep it 42 characters, the second name ending at the last.</extracomment>
        <translation>Jugador                             Puntos</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Reset Scores</source>
        <translation>&amp;Reiniciar lista</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Are you sure you want to reset the list of Top Ten High Scores?</source>
        <translation>¿Seguro que quieres reiniciar la lista de los diez mejores?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset High Scores?</source>
        <translation>¿Reiniciar las mejores puntuaciones?</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>no one yet</source>
        <translation>nadie todavía</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The leader is %1, with %2.</source>
        <extracomment>Said as the top ten opens on its leader; %1 the leader&apos;s name, %2 the score.</extracomment>
        <translation>En cabeza va %1, con %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are number %1 in the top ten, with %2.</source>
        <extracomment>Said as the top ten opens on the player&apos;s row; %1 is the place (1 to 10), %2 the score.</extracomment>
        <translation>Eres el número %1 de los diez mejores, con %2.</translation>
    </message>
</context>
</TS>
