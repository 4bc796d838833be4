<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/command_line.cpp" line="+21"/>
        <source>Solitaire played with poker hands.</source>
        <translation>Réussite qui se joue avec des mains de poker.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deal N (1 to 999999999) as the chosen player&apos;s first game.</source>
        <extracomment>--deal&apos;s line in the help; N stands for the number the player gives.</extracomment>
        <translation>Distribue N (de 1 à 999999999) comme première partie du joueur choisi.</translation>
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
        <translation>%1 : %2
Essayez « %1 --help » pour en savoir plus.
</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument that was given.</extracomment>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; is no deal number: give a whole number from 1 to 999999999.</source>
        <extracomment>%1 is what was given after --deal.</extracomment>
        <translation>« %1 » n&apos;est pas un numéro de donne : indiquez un nombre entier de 1 à 999999999.</translation>
    </message>
</context>
<context>
    <name>zandrel::AfterPlay</name>
    <message>
        <location filename="../src/rules/after_play.cpp" line="+10"/>
        <source>Jokers are not wild.  They add to the strategy of the game in that they are &quot;fillers&quot; and can be removed to drop down cards above them.  You may also use Jokers to remove any adjacent card.  To take it one step further, Jokers on the bottom row are special in that you can remove any other card (not just adjacent cards) along with a Joker on the bottom.</source>
        <translation>Les jokers ne remplacent aucune carte. Ils ajoutent à la stratégie du jeu&#xa0;: ce sont des «&#xa0;bouche-trous&#xa0;» que l&apos;on peut retirer pour faire descendre les cartes situées au-dessus. Vous pouvez aussi utiliser un joker pour retirer une carte qui le touche. Mieux encore, les jokers de la rangée du bas ont un pouvoir spécial&#xa0;: avec un joker du bas, vous pouvez retirer n&apos;importe quelle autre carte (pas seulement une carte qui le touche).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About Jokers</source>
        <translation>À propos des jokers</translation>
    </message>
</context>
<context>
    <name>zandrel::AnalyseDealWindow</name>
    <message>
        <location filename="../src/app/analyse_deal_window.cpp" line="+52"/>
        <source>Analyse Deal</source>
        <translation>Analyser la donne</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deal %1</source>
        <translation>Donne %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your score without the timer bonus: %1</source>
        <translation>Votre score sans le bonus chrono&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Looking for the best line...</source>
        <translation>Recherche de la meilleure suite...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Show Me</source>
        <translation>&amp;Montrez-moi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This deal could be won.</source>
        <translation>Cette donne pouvait être gagnée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This deal cannot be won.</source>
        <translation>Cette donne ne peut pas être gagnée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No winning line was found in the time allowed.</source>
        <translation>Aucune suite gagnante n&apos;a été trouvée dans le temps imparti.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The best possible score: %1 (yours: %2).</source>
        <translation>Le meilleur score possible&#xa0;: %1 (le vôtre&#xa0;: %2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The best score found: %1 (yours: %2).</source>
        <translation>Le meilleur score trouvé&#xa0;: %1 (le vôtre&#xa0;: %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Showing the best possible line: %1 (yours: %2).</source>
        <translation>Voici la meilleure partie possible&#xa0;: %1 (votre score&#xa0;: %2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Showing the best line found: %1 (yours: %2).</source>
        <translation>Voici la meilleure partie trouvée&#xa0;: %1 (votre score&#xa0;: %2).</translation>
    </message>
</context>
<context>
    <name>zandrel::BoardSurface</name>
    <message>
        <location filename="../src/board/qt/board_surface.cpp" line="+29"/>
        <source>Game table</source>
        <translation>Table de jeu</translation>
    </message>
</context>
<context>
    <name>zandrel::BoardTable</name>
    <message>
        <location filename="../src/board/qt/board_accessibility.cpp" line="+192"/>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No cards marked</source>
        <translation>Aucune carte marquée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 card marked: %1</source>
        <translation>1 carte marquée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cards marked: %2</source>
        <translation>%1 cartes marquées&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Row %1</source>
        <translation>Rangée %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Column %1, row %2, empty</source>
        <translation>Colonne %1, rangée %2, vide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Column %1, row %2, marked</source>
        <translation>Colonne %1, rangée %2, marquée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Column %1, row %2, not marked</source>
        <translation>Colonne %1, rangée %2, non marquée</translation>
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
        <translation>Deux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spades</source>
        <translation>pique</translation>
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
        <translation>Joker</translation>
    </message>
</context>
<context>
    <name>zandrel::ChooseDealDialog</name>
    <message>
        <location filename="../src/app/choose_deal_dialog.cpp" line="+14"/>
        <source>Choose Deal</source>
        <translation>Choisir une donne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of the deal to play (1 to 999,999,999):</source>
        <translation>Numéro de la donne à jouer (1 à 999&#xa0;999&#xa0;999)&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deal number</source>
        <translation>Numéro de donne</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play this deal</source>
        <translation>Jouer cette donne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>zandrel::DataFileError</name>
    <message>
        <location filename="../src/common/file_result.cpp" line="+20"/>
        <source>Not a regular file</source>
        <extracomment>Why a data file failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File larger than the game ever writes</source>
        <extracomment>Why a data file failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Fichier plus grand que tout ce que le jeu écrit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A record the file cannot hold</source>
        <extracomment>Why a data file failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Un enregistrement que le fichier ne peut pas contenir</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unknown data file error</source>
        <extracomment>Why a data file failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Erreur inconnue de fichier de données</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Another program is using the history database</source>
        <extracomment>Why the history database failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>Un autre programme utilise la base de données de l&apos;historique</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The history database refused the change</source>
        <extracomment>Why the history database failed; follows &quot;Reason: &quot;.</extracomment>
        <translation>La base de données de l&apos;historique a refusé la modification</translation>
    </message>
</context>
<context>
    <name>zandrel::DealAgainLine</name>
    <message>
        <location filename="../src/app/deal_again_line.cpp" line="+9"/>
        <source>To deal again, choose New Game in the Game menu (Alt+G, then N).</source>
        <translation>Pour redistribuer, choisissez Nouvelle partie dans le menu Partie (Alt+P, puis N).</translation>
    </message>
</context>
<context>
    <name>zandrel::DealCaption</name>
    <message>
        <location filename="../src/app/deal_caption.cpp" line="+9"/>
        <source> - Deal %1</source>
        <translation> - Donne %1</translation>
    </message>
</context>
<context>
    <name>zandrel::Folders</name>
    <message>
        <location filename="../src/players/folders.cpp" line="+174"/>
        <source>Zandrel has nowhere to keep its data, so it cannot start.<byte value="xd"/><byte value="xd"/>It keeps its players and high scores in a folder of its own inside your data folder, but neither XDG_DATA_HOME, nor your home folder (HOME), nor the home folder that the system lists for your account names a full path, one that starts with &quot;/&quot; (the root folder itself is not one).<byte value="xd"/><byte value="xd"/>Set HOME to your home folder and start the game again.</source>
        <extracomment>XDG_DATA_HOME and HOME are names of settings of the system, kept as they are. Carriage returns break the lines.</extracomment>
        <translation>Zandrel n&apos;a nulle part où ranger ses données&#xa0;: il ne peut pas démarrer.<byte value="xd"/><byte value="xd"/>Il range ses joueurs et ses meilleurs scores dans un dossier à lui, à l&apos;intérieur de votre dossier de données, mais ni XDG_DATA_HOME, ni votre dossier personnel (HOME), ni le dossier personnel que le système indique pour votre compte ne donnent un chemin complet, c&apos;est-à-dire commençant par «&#xa0;/&#xa0;» (le dossier racine lui-même n&apos;en est pas un).<byte value="xd"/><byte value="xd"/>Donnez à HOME le chemin de votre dossier personnel et relancez le jeu.</translation>
    </message>
</context>
<context>
    <name>zandrel::GameMenu</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="+31"/>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose &amp;Deal...</source>
        <translation>&amp;Choisir une donne...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Analyse Deal...</source>
        <translation>&amp;Analyser la donne...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Restart Game</source>
        <translation>&amp;Recommencer la partie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Pause Game</source>
        <translation>Mettre en &amp;pause</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo Last Move</source>
        <translation>Ann&amp;uler le dernier coup</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>R&amp;efresh Screen</source>
        <translation>Ra&amp;fraîchir l&apos;écran</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use Hand Definition Pop-ups</source>
        <translation>Infobulles des mains</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Tell Whether the Deal Can Still Be Won</source>
        <translation>Indiquer si la donne peut encore être gagnée</translation>
    </message>
</context>
<context>
    <name>zandrel::GameStatsWindow</name>
    <message>
        <location filename="../src/scoring/qt/game_stats_window.cpp" line="+76"/>
        <source>Game Stats</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+25"/>
        <source> - Game Paused - </source>
        <extracomment>Across the red panel of a paused game; the dashes and blanks frame the words.</extracomment>
        <translation> - En pause - </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;New Deal</source>
        <extracomment>A button of the game&apos;s statistics window, whose buttons&apos; access keys differ from each other.</extracomment>
        <translation>&amp;Nouvelle donne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Same Deal</source>
        <translation>&amp;Même donne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit Game</source>
        <translation>&amp;Quitter le jeu</translation>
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
        <translation>Score à atteindre . . . . . . . . . . . . %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game Score . . . . . . . . . . . . . . . . %1</source>
        <extracomment>%1 is the game&apos;s score in dollars. The dots lead to it: keep the four lines of the window equally long.</extracomment>
        <translation>Score de la partie . . . . . . . . . . . . %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cards Remaining . . . . . . . . . . . . %1</source>
        <extracomment>%1 is how many cards are left on the board. The dots lead to it: keep the four lines of the window equally long.</extracomment>
        <translation>Cartes restantes . . . . . . . . . . . . . %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Total Different Hands . . . . . . . . . %1</source>
        <extracomment>%1 is how many kinds of hand the game made. The dots lead to it: keep the four lines of the window equally long.</extracomment>
        <translation>Mains différentes . . . . . . . . . . . . %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game Statistics</source>
        <translation>Statistiques de la partie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Close Window</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sorry, no more plays.  Entry fee lost: %1</source>
        <extracomment>%1 is the entry fee in dollars.</extracomment>
        <translation>Désolé, plus aucun coup. Droit d&apos;entrée perdu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game Paused</source>
        <translation>Partie en pause</translation>
    </message>
</context>
<context>
    <name>zandrel::GameTable</name>
    <message>
        <location filename="../src/app/game_table.cpp" line="+52"/>
        <source>Timer bonus</source>
        <translation>Bonus chrono</translation>
    </message>
    <message>
        <location filename="../src/app/play_sequence_announcements.cpp" line="+49"/>
        <source>%1, %2. Game score %3.</source>
        <translation>%1, %2. Score de la partie %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Joker play. Game score %1.</source>
        <translation>Coup de joker. Score de la partie %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Column %1 closed.</source>
        <translation>Colonne %1 refermée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Columns %1 and %2 closed.</source>
        <translation>Colonnes %1 et %2 refermées.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Frame moved to %1, column %2, row %3.</source>
        <translation>Cadre déplacé sur %1, colonne %2, rangée %3.</translation>
    </message>
    <message>
        <location filename="../src/app/hand_panel_row.cpp" line="+186"/>
        <source>%1, not made</source>
        <translation>%1, pas encore faite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, made once</source>
        <translation>%1, faite une fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, made %2 times</source>
        <translation>%1, faite %2 fois</translation>
    </message>
    <message>
        <location filename="../src/app/game_table_commands.cpp" line="+20"/>
        <source>There are more plays left (the game will automatically notify you if there are not any more plays left).  Are you sure you want to forfeit game and the %1 entry fee?</source>
        <extracomment>%1 is the entry fee, a dollar amount.</extracomment>
        <translation>Il reste encore des coups (le jeu vous préviendra de lui-même quand il n&apos;en restera plus). Voulez-vous vraiment abandonner la partie et le droit d&apos;entrée de %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit Game?</source>
        <translation>Abandonner la partie&#xa0;?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Would you like to start the current game again from the beginning?<byte value="xd"/><byte value="xd"/>Yes = redeal the same hand without forfeiting the entry fee.<byte value="xd"/>No = deal a new hand and forfeit the entry fee for the current game.<byte value="xd"/>Cancel = return to the game in progress without redealing at all.<byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/></source>
        <extracomment>Yes, No and Cancel name the message&apos;s three buttons: use the words your language&apos;s buttons show.</extracomment>
        <translation>Voulez-vous recommencer la partie en cours depuis le début&#xa0;?<byte value="xd"/><byte value="xd"/>Oui = redistribuer la même donne sans perdre le droit d&apos;entrée.<byte value="xd"/>Non = distribuer une nouvelle donne et perdre le droit d&apos;entrée de la partie en cours.<byte value="xd"/>Annuler = revenir à la partie en cours sans rien redistribuer.<byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New Game or Same Deal?</source>
        <translation>Nouvelle partie ou même donne&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/app/deal_sequence.cpp" line="+40"/>
        <source>Shuffling the Cards.</source>
        <translation>Mélange des cartes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Deducting %1 from your bankroll...</source>
        <extracomment>The second line of the shuffling message; %1 is the entry fee. The leading blanks indent it.</extracomment>
        <translation>  Retrait de %1 de votre cagnotte...</translation>
    </message>
    <message>
        <location filename="../src/app/end_of_game_sequence.cpp" line="+45"/>
        <source>No more plays. Game over: the game score %1 is below the %2 entry fee.</source>
        <translation>Plus aucun coup. Partie terminée&#xa0;: le score de la partie, %1, est inférieur au droit d&apos;entrée de %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No more plays. You won with a game score of %1.</source>
        <translation>Plus aucun coup. Vous avez gagné avec un score de %1.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No more plays.  You Won!!!</source>
        <translation>Plus aucun coup.  Vous avez gagné&#xa0;!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing to calculate final score ...</source>
        <translation>Préparation du calcul du score final...</translation>
    </message>
    <message>
        <location filename="../src/app/play_sequence.cpp" line="+229"/>
        <source>The game score has reached the %1 entry fee.</source>
        <translation>Le score de la partie a atteint le droit d&apos;entrée de %1.</translation>
    </message>
    <message>
        <location filename="../src/app/game_table_timer.cpp" line="+23"/>
        <source>  Timer Bonus: NONE  </source>
        <extracomment>The timer panel once the bonus has run out; the blanks keep the text off the panel&apos;s edges.</extracomment>
        <translation>  Bonus chrono&#xa0;: AUCUN  </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Timer Bonus: %1  </source>
        <extracomment>The timer panel; %1 is a dollar amount. The blanks keep the text off the panel&apos;s edges.</extracomment>
        <translation>  Bonus chrono&#xa0;: %1  </translation>
    </message>
    <message>
        <location filename="../src/app/game_table_resume.cpp" line="+208"/>
        <source>The game you left unfinished could not be read back, so a new game is dealt. Its file is kept as %1.</source>
        <extracomment>%1 is the file the kept game was read from, now renamed.</extracomment>
        <translation>La partie que vous aviez laissée inachevée n&apos;a pas pu être relue : une nouvelle partie est donc distribuée. Son fichier est conservé sous le nom %1.</translation>
    </message>
    <message>
        <location filename="../src/app/play_sequence_announcements.cpp" line="+27"/>
        <source>Play undone: %1. Game score %2.</source>
        <translation>Coup annulé&#xa0;: %1. Score de la partie %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play undone: joker play. Game score %1.</source>
        <translation>Coup annulé&#xa0;: coup de joker. Score de la partie %1.</translation>
    </message>
    <message>
        <location filename="../src/app/deal_sequence.cpp" line="+21"/>
        <source>Deal %1, %2 paid. Bankroll %3.</source>
        <translation>Donne %1, %2 payés. Cagnotte %3.</translation>
    </message>
    <message>
        <location filename="../src/app/game_table_reading.cpp" line="+21"/>
        <source>Game score %1. Bankroll %2. Timer bonus %3.</source>
        <translation>Score de la partie %1. Cagnotte %2. Bonus chrono %3.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No card framed: an arrow key puts the frame on the board.</source>
        <translation>Aucune carte encadrée&#xa0;: une touche fléchée place le cadre sur le plateau.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, marked</source>
        <translation>%1, marquée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Column %1, top to bottom: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its cards from the top down, parted by semicolons.</extracomment>
        <translation>Colonne %1, de haut en bas&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Marked, 1 card marked</source>
        <translation>Marquée, 1 carte marquée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Marked, %1 cards marked</source>
        <translation>Marquée, %1 cartes marquées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unmarked, no cards marked</source>
        <translation>Démarquée, aucune carte marquée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unmarked, 1 card marked</source>
        <translation>Démarquée, 1 carte marquée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unmarked, %1 cards marked</source>
        <translation>Démarquée, %1 cartes marquées</translation>
    </message>
</context>
<context>
    <name>zandrel::HandDefinitions</name>
    <message>
        <location filename="../src/rules/hand_definitions.cpp" line="+18"/>
        <source>1 PAIR<byte value="xd"/><byte value="xd"/>2 cards that are alike.<byte value="xd"/><byte value="xd"/>Example:  2 Fives<byte value="xd"/></source>
        <extracomment>A hand&apos;s pop-up: its name in capitals, then lines parted by carriage returns.</extracomment>
        <translation>PAIRE<byte value="xd"/><byte value="xd"/>2 cartes de même valeur.<byte value="xd"/><byte value="xd"/>Exemple&#xa0;:  2 cinq<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 PAIRS<byte value="xd"/><byte value="xd"/>2 sets of cards that are alike.<byte value="xd"/><byte value="xd"/>Example:  2 Jacks and 2 Fives<byte value="xd"/></source>
        <translation>DOUBLE PAIRE<byte value="xd"/><byte value="xd"/>2 fois 2 cartes de même valeur.<byte value="xd"/><byte value="xd"/>Exemple&#xa0;:  2 valets et 2 cinq<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 OF A KIND<byte value="xd"/><byte value="xd"/>3 cards of the same value.<byte value="xd"/><byte value="xd"/>Example:  3 Sevens<byte value="xd"/></source>
        <translation>BRELAN<byte value="xd"/><byte value="xd"/>3 cartes de même valeur.<byte value="xd"/><byte value="xd"/>Exemple&#xa0;:  3 sept<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>STRAIGHT<byte value="xd"/><byte value="xd"/>A set of 5 sequential cards.<byte value="xd"/>(They do not have to be of the same suit.)<byte value="xd"/><byte value="xd"/>Example:  Three, Four, Five, Six, and Seven</source>
        <translation>QUINTE<byte value="xd"/><byte value="xd"/>5 cartes qui se suivent.<byte value="xd"/>(Elles n&apos;ont pas besoin d&apos;être de la même couleur.)<byte value="xd"/><byte value="xd"/>Exemple&#xa0;:  trois, quatre, cinq, six et sept</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FLUSH<byte value="xd"/><byte value="xd"/>A set of any 5 cards all of the same suit.<byte value="xd"/><byte value="xd"/>Example:  5 Spades<byte value="xd"/></source>
        <translation>COULEUR<byte value="xd"/><byte value="xd"/>5 cartes quelconques, toutes de la même couleur.<byte value="xd"/><byte value="xd"/>Exemple&#xa0;:  5 piques<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FULL HOUSE<byte value="xd"/><byte value="xd"/>The hand contains both a pair and a three of a kind.<byte value="xd"/>(Both the Pair and the Three of a Kind can be of any value.)<byte value="xd"/><byte value="xd"/>Example:  2 Fives and 3 Queens</source>
        <translation>FULL<byte value="xd"/><byte value="xd"/>La main contient à la fois une paire et un brelan.<byte value="xd"/>(La paire et le brelan peuvent être de n&apos;importe quelle valeur.)<byte value="xd"/><byte value="xd"/>Exemple&#xa0;:  2 cinq et 3 dames</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4 OF A KIND<byte value="xd"/><byte value="xd"/>The hand contains 4 cards of the same value.<byte value="xd"/>(They do not have to be of the same suit.)<byte value="xd"/><byte value="xd"/>Example:  4 Kings</source>
        <translation>CARRÉ<byte value="xd"/><byte value="xd"/>La main contient 4 cartes de même valeur.<byte value="xd"/>(Elles n&apos;ont pas besoin d&apos;être de la même couleur.)<byte value="xd"/><byte value="xd"/>Exemple&#xa0;:  4 rois</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>STRAIGHT FLUSH<byte value="xd"/><byte value="xd"/>A hand that can be arranged into a set of 5 sequential cards<byte value="xd"/>which are also of the same suit.  In other words, both a straight and a flush.<byte value="xd"/><byte value="xd"/>Example:  Three, Four, Five, Six, and Seven, AND they are all Clubs.</source>
        <translation>QUINTE FLUSH<byte value="xd"/><byte value="xd"/>Une main dont les 5 cartes peuvent se ranger en une suite<byte value="xd"/>et sont toutes de la même couleur. Bref, à la fois une quinte et une couleur.<byte value="xd"/><byte value="xd"/>Exemple&#xa0;:  trois, quatre, cinq, six et sept, ET ce sont tous des trèfles.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ROYAL FLUSH<byte value="xd"/><byte value="xd"/>5 cards containing a Ten, Jack, Queen, King, and Ace,<byte value="xd"/>AND they are all of the same suit.<byte value="xd"/><byte value="xd"/>Example:  Ten, Jack, Queen, King, and Ace, AND they are all Hearts.</source>
        <translation>QUINTE ROYALE<byte value="xd"/><byte value="xd"/>5 cartes comprenant un dix, un valet, une dame, un roi et un as,<byte value="xd"/>ET toutes de la même couleur.<byte value="xd"/><byte value="xd"/>Exemple&#xa0;:  dix, valet, dame, roi et as, ET ce sont tous des cœurs.</translation>
    </message>
</context>
<context>
    <name>zandrel::HandKind</name>
    <message>
        <location filename="../src/scoring/hand_kind.h" line="+36"/>
        <source>1 Pair</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Paire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 Pairs</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Double paire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 of a Kind</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Brelan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Straight</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Quinte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flush</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Couleur</translation>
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
        <translation>Carré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Straight Flush</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Royal Flush</source>
        <extracomment>A poker hand, named as card players of the language name it.</extracomment>
        <translation>Quinte royale</translation>
    </message>
</context>
<context>
    <name>zandrel::HelpMenu</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="+30"/>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overview/&amp;Quick Start</source>
        <translation>Aperçu/&amp;Démarrage rapide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check For &amp;Updates</source>
        <translation>Rechercher des &amp;mises à jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>zandrel::HelpWindow</name>
    <message>
        <location filename="../src/shell/qt/help_window.cpp" line="+43"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;h2&gt;This help page is missing&lt;/h2&gt;&lt;p&gt;The page &lt;b&gt;%1&lt;/b&gt; could not be found in the help folder. Use &lt;b&gt;Back&lt;/b&gt; or the contents to go on reading.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <extracomment>Shown in place of a help page that is missing: %1 is the page&apos;s file name, &quot;Back&quot; names the Help window&apos;s button.</extracomment>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Cette page d&apos;aide est introuvable&lt;/h2&gt;&lt;p&gt;La page &lt;b&gt;%1&lt;/b&gt; ne se trouve pas dans le dossier de l&apos;aide. Utilisez &lt;b&gt;Précédent&lt;/b&gt; ou le sommaire pour continuer votre lecture.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 Help</source>
        <extracomment>The Help window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&amp;Contents</source>
        <extracomment>A button of the Help window, whose three buttons&apos; access keys differ from each other.</extracomment>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Contents</source>
        <extracomment>The first entry of the Help window&apos;s list of pages: the page that lists them all.</extracomment>
        <translation>Sommaire</translation>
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
        <translation>Les pages d&apos;aide de %1 sont introuvables.<byte value="xd"/><byte value="xd"/>Elles doivent se trouver dans le dossier %2<byte value="xd"/><byte value="xd"/>Réinstaller le jeu les remet en place.</translation>
    </message>
</context>
<context>
    <name>zandrel::HintText</name>
    <message>
        <location filename="../src/rules/hint_text.cpp" line="+31"/>
        <source> You don&apos;t need a hint for this Zandrel, <byte value="xd"/>    Look at the cards and don&apos;t be such a Joker!</source>
        <extracomment>The hint rhyme for a joker on the board: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Nul besoin d&apos;indice pour ce Zandrel, mon cher&#xa0;:<byte value="xd"/>    regardez bien les cartes et ne faites pas le joker&#xa0;!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> We read in the Bible that Noah had a bunch:<byte value="xd"/>    if you can&apos;t find one of these, then you must be out to lunch!</source>
        <extracomment>The hint rhyme for a pair: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Dans l&apos;arche de Noé, ils entraient deux par deux&#xa0;:<byte value="xd"/>    si vous n&apos;en voyez pas, frottez-vous donc les yeux&#xa0;!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Double - Double:<byte value="xd"/>    four twins in trouble.</source>
        <extracomment>The hint rhyme for two pairs: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Double - Double&#xa0;:<byte value="xd"/>    deux paires de jumeaux en eau trouble.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> You don&apos;t need a hint, it&apos;s in front of your nose:<byte value="xd"/>    look for five strangers wearing the same clothes.</source>
        <extracomment>The hint rhyme for a flush: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Nul besoin d&apos;indice, c&apos;est juste sous votre nez&#xa0;:<byte value="xd"/>    cherchez cinq inconnus vêtus de la même livrée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> The answer you seek is the answer I bring:<byte value="xd"/>    look for the five who are straight as a string.</source>
        <extracomment>The hint rhyme for a straight: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Voici la réponse que vous attendiez&#xa0;:<byte value="xd"/>    cinq cartes qui se suivent comme les marches d&apos;un escalier.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> These five may begin to question your loyalty:<byte value="xd"/>    always bow down in the presence of royalty.</source>
        <extracomment>The hint rhyme for a royal or high straight: two rhyming lines parted by <byte value="xd"/>, each indented by its leading blanks.</extracomment>
        <translation> Ces cinq-là pourraient douter de votre loyauté&#xa0;:<byte value="xd"/>    inclinez-vous toujours devant Sa Majesté.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sorry, there are no valid plays left.</source>
        <translation>Désolé, il ne reste aucun coup valable.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>NOTE: Each hint adds 9 seconds to the game clock, which takes $45 from the &apos;Timer Bonus&apos;.  If you&apos;re stuck, it may be a small price to pay for a quick hint (the choice is yours).</source>
        <extracomment>A hint adds 9 seconds to the clock, and each second takes $5 from the Timer Bonus.</extracomment>
        <translation>NOTE&#xa0;: chaque indice ajoute 9 secondes au chrono, ce qui retire $45 du «&#xa0;Bonus chrono&#xa0;». Si vous êtes bloqué, c&apos;est peut-être un petit prix à payer pour un indice rapide (à vous de choisir).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game Hint</source>
        <translation>Indice</translation>
    </message>
</context>
<context>
    <name>zandrel::HistoryWindow</name>
    <message>
        <location filename="../src/scoring/qt/history_window.cpp" line="+37"/>
        <location line="+70"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>History of %1</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Historique de %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Games, the latest first:</source>
        <translation>&amp;Parties, la dernière en tête&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Play This Deal Again</source>
        <translation>&amp;Rejouer cette donne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Games won</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Win rate</source>
        <extracomment>%1 is a whole number of percent.</extracomment>
        <translation>Taux de victoire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current winning streak</source>
        <translation>Série de victoires en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longest winning streak</source>
        <translation>Plus longue série de victoires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best final score</source>
        <translation>Meilleur score final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average final score</source>
        <translation>Score final moyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total won</source>
        <translation>Total gagné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total paid in entry fees</source>
        <translation>Total des droits d&apos;entrée payés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Figures of your games</source>
        <translation>Chiffres de vos parties</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Figure</source>
        <translation>Chiffre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+14"/>
        <source>Bankroll after each game</source>
        <translation>Cagnotte après chaque partie</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>No game finished yet</source>
        <translation>Aucune partie terminée pour l&apos;instant</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bankroll in dollars</source>
        <translation>Cagnotte en dollars</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Chart of your bankroll after each game</source>
        <translation>Graphique de votre cagnotte après chaque partie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No game has been finished yet, so there is no bankroll to draw.</source>
        <translation>Aucune partie n&apos;a encore été terminée, il n&apos;y a donc pas de cagnotte à tracer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One game has been finished so far; the bankroll after it was %1.</source>
        <extracomment>%1 is the bankroll.</extracomment>
        <translation>Une seule partie a été terminée jusqu&apos;ici&#xa0;; après elle, la cagnotte était de %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>Over %n games the bankroll went from %1 after the first to %2 after the last. It was highest at %3, after game %4, and lowest at %5, after game %6.</source>
        <extracomment>%n is the number of games, always two or more; %1 the bankroll after the first game, %2 after the last; %3 the highest bankroll and %4 the game it followed; %5 the lowest and %6 its game.</extracomment>
        <translation>
            <numerusform>Sur %n parties, la cagnotte est passée de %1 après la première à %2 après la dernière. Elle a atteint son maximum, %3, après la partie %4, et son minimum, %5, après la partie %6.</numerusform>
            <numerusform>Sur %n parties, la cagnotte est passée de %1 après la première à %2 après la dernière. Elle a atteint son maximum, %3, après la partie %4, et son minimum, %5, après la partie %6.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your games, the latest first</source>
        <translation>Vos parties, la plus récente en premier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Enter on a game, or click its deal number, to play that deal again.</source>
        <translation>Appuyez sur Entrée sur une partie, ou cliquez sur son numéro de donne, pour rejouer cette donne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deal</source>
        <translation>Donne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Final score</source>
        <translation>Score final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bankroll after</source>
        <translation>Cagnotte ensuite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Play deal %1 again</source>
        <extracomment>A deal&apos;s number in the list of games; %1 is the number.</extracomment>
        <translation>Rejouer la donne %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Won</source>
        <translation>Gagnée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lost</source>
        <translation>Perdue</translation>
    </message>
</context>
<context>
    <name>zandrel::LiveWinStatus</name>
    <message>
        <location filename="../src/app/live_win_status.cpp" line="+112"/>
        <source>This deal can still be won</source>
        <translation>Cette donne peut encore être gagnée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No winning line left</source>
        <translation>Plus aucune façon de gagner</translation>
    </message>
</context>
<context>
    <name>zandrel::MainWindow</name>
    <message>
        <location filename="../src/app/main_window.cpp" line="+153"/>
        <source>Do you want to forfeit the current game and the %1 entry fee?</source>
        <extracomment>%1 is the entry fee, a dollar amount.</extracomment>
        <translation>Voulez-vous abandonner la partie en cours et le droit d&apos;entrée de %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit Current Game?</source>
        <translation>Quitter la partie en cours&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_startup.cpp" line="+33"/>
        <source>Another copy of Zandrel is using the game&apos;s data -- close it and start the game again, or, if you feel no other copy is running, just restart your computer to correct this problem.</source>
        <translation>Une autre copie de Zandrel utilise les données du jeu&#xa0;: fermez-la et relancez le jeu ou, si vous pensez qu&apos;aucune autre copie n&apos;est ouverte, redémarrez simplement votre ordinateur pour corriger ce problème.</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_help.cpp" line="+26"/>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound off</source>
        <translation>Son désactivé</translation>
    </message>
</context>
<context>
    <name>zandrel::MarkPicture</name>
    <message>
        <location filename="../src/board/qt/mark_picture.cpp" line="+43"/>
        <source>PLAY</source>
        <extracomment>The word on the small tag that marks a card for play; about 4 capitals fit.</extracomment>
        <translation>JEU</translation>
    </message>
</context>
<context>
    <name>zandrel::MenuBar</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="-69"/>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
</context>
<context>
    <name>zandrel::MessageWindow</name>
    <message>
        <location filename="../src/rules/qt/message_window.cpp" line="+118"/>
        <source>No more plays.  You won!</source>
        <translation>Plus aucun coup.  Vous avez gagné&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing to calculate final score ...</source>
        <translation>Préparation du calcul du score final...</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerListFileMenu</name>
    <message>
        <location filename="../src/players/qt/player_list_window.cpp" line="+141"/>
        <source>&amp;Add a Player</source>
        <translation>&amp;Ajouter un joueur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Delete Player</source>
        <translation>&amp;Supprimer le joueur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerListHelpMenu</name>
    <message>
        <location line="+34"/>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Overview/&amp;Quick Start</source>
        <translation>Aperçu/&amp;Démarrage rapide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check for &amp;Updates</source>
        <translation>Rechercher des &amp;mises à jour</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerListMenuBar</name>
    <message>
        <location line="-62"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerListViewMenu</name>
    <message>
        <location line="-3"/>
        <source>&amp;Top Ten List</source>
        <translation>&amp;Palmarès</translation>
    </message>
</context>
<context>
    <name>zandrel::PlayerMoney</name>
    <message>
        <location filename="../src/players/player_status.cpp" line="+32"/>
        <source>Player: %1     Bankroll: %2</source>
        <extracomment>The main window&apos;s status line: %1 is the player&apos;s name, %2 the bankroll in dollars. The five blanks part the two.</extracomment>
        <translation>Joueur&#xa0;: %1     Cagnotte&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Player: %1     Bankroll: %2     Average Score: %3</source>
        <extracomment>The main window&apos;s status line: %1 is the player&apos;s name, %2 the bankroll and %3 the average score, both in dollars. The five blanks part the three.</extracomment>
        <translation>Joueur&#xa0;: %1     Cagnotte&#xa0;: %2     Score moyen&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>zandrel::PulseStream</name>
    <message>
        <location filename="../src/shell/qt/pulse_stream.cpp" line="+81"/>
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
</context>
<context>
    <name>zandrel::RefusalReason</name>
    <message>
        <location filename="../src/rules/refusal_reason.cpp" line="+10"/>
        <source>Not a poker hand</source>
        <translation>Pas une main de poker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cards do not touch</source>
        <translation>Les cartes ne se touchent pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A joker plays alone or with one other card</source>
        <translation>Un joker se joue seul ou avec une seule autre carte</translation>
    </message>
    <message>
        <location filename="../src/rules/refusal_reason.h" line="+15"/>
        <source>Five cards already marked</source>
        <translation>Cinq cartes déjà marquées</translation>
    </message>
</context>
<context>
    <name>zandrel::ScoreTable</name>
    <message>
        <location filename="../src/scoring/qt/scoreboard_accessibility.cpp" line="+17"/>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Hands made</source>
        <translation>Mains faites</translation>
    </message>
</context>
<context>
    <name>zandrel::ScoreboardSteps</name>
    <message>
        <location filename="../src/scoring/scoreboard_steps.cpp" line="+20"/>
        <source>Amazing!!!  You cleared ALL of the cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Incroyable&#xa0;!!!  Vous avez retiré TOUTES les cartes&#xa0;!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wow!!!  You cleared all but 1 card!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Waouh&#xa0;!!!  Vous avez tout retiré sauf 1 carte&#xa0;!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Great Job!!!  You cleared all but 2 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Bravo&#xa0;!!!  Vous avez tout retiré sauf 2 cartes&#xa0;!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WOW!!!  You cleared all but 3 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>WAOUH&#xa0;!!!  Vous avez tout retiré sauf 3 cartes&#xa0;!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superb!!!  You cleared all but 4 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Superbe&#xa0;!!!  Vous avez tout retiré sauf 4 cartes&#xa0;!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very nice!!!  You cleared all but 5 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Très joli&#xa0;!!!  Vous avez tout retiré sauf 5 cartes&#xa0;!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good Job!!!  You cleared all but 6 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Beau travail&#xa0;!!!  Vous avez tout retiré sauf 6 cartes&#xa0;!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sweet!!!  You cleared all but 7 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Génial&#xa0;!!!  Vous avez tout retiré sauf 7 cartes&#xa0;!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not Bad!!!  You cleared all but 8 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Pas mal&#xa0;!!!  Vous avez tout retiré sauf 8 cartes&#xa0;!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good!!!  You cleared all but 9 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Bien&#xa0;!!!  Vous avez tout retiré sauf 9 cartes&#xa0;!  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pretty Good!!!  You cleared all but 10 cards!  </source>
        <extracomment>Opens a message, before &quot;You have just earned a ... bonus.&quot;; keep the two blanks at the end.</extracomment>
        <translation>Plutôt bien&#xa0;!!!  Vous avez tout retiré sauf 10 cartes&#xa0;!  </translation>
    </message>
    <message>
        <location line="+76"/>
        <source>You have just earned a %1 bonus.</source>
        <extracomment>Follows the praise for clearing the board; %1 is the bonus in dollars.</extracomment>
        <translation>Vous venez de gagner un bonus de %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 Number of Different Hands (?) x %2 . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line before its count: %1 is the line&apos;s mark, %2 the bonus per hand. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Mains différentes (?) x %2 . . . . . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 Number of Different Hands (%2) x %3 . . . . . . . . . . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line: %1 is the line&apos;s mark, %2 the number of different hands made, %3 the bonus per hand. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Mains différentes (%2) x %3 . . . . . . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 Cards Removed (?) x %2 . . . . . . . . . . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line before its count: %1 is the line&apos;s mark, %2 the bonus per card. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Cartes retirées (?) x %2 . . . . . . . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 Cards Removed (%2) x %3 . . . . . . . . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line: %1 is the line&apos;s mark, %2 the number of cards removed, %3 the bonus per card. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Cartes retirées (%2) x %3 . . . . . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 Cards Removed (%2) x %3 + %4 . . . . . . . . . . . . . . . . . </source>
        <extracomment>A scoreboard line: %1 is the line&apos;s mark, %2 the number of cards removed, %3 the bonus per card, %4 the bonus for clearing the board. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Cartes retirées (%2) x %3 + %4 . . . . . . . . . . . . . . . . </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 Timer Bonus . . . . . . . . . . . . . . . . . . . . . . . . . . . . .</source>
        <extracomment>A scoreboard line: %1 is the line&apos;s mark. The dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>%1 Bonus chrono . . . . . . . . . . . . . . . . . . . . . . . . . . . .</translation>
    </message>
</context>
<context>
    <name>zandrel::Staleness</name>
    <message numerus="yes">
        <location filename="../src/shell/staleness.cpp" line="+54"/>
        <source>NOTE: %1 version %2 was compiled on %3 and, therefore, is %4 days old.<byte value="xd"/><byte value="xd"/>Would you like to check for a more recent version now?</source>
        <extracomment>%1 is the program&apos;s name, %2 its version number, %3 the date it was built, %4 how many days ago that was (always 181 or more). Carriage returns break the lines.</extracomment>
        <translation>
            <numerusform>NOTE&#xa0;: la version %2 de %1 a été compilée le %3&#xa0;; elle a donc %4 jour.<byte value="xd"/><byte value="xd"/>Voulez-vous rechercher une version plus récente maintenant&#xa0;?</numerusform>
            <numerusform>NOTE&#xa0;: la version %2 de %1 a été compilée le %3&#xa0;; elle a donc %4 jours.<byte value="xd"/><byte value="xd"/>Voulez-vous rechercher une version plus récente maintenant&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Version Check</source>
        <translation>Vérification de la version</translation>
    </message>
</context>
<context>
    <name>zandrel::StatusBar</name>
    <message>
        <location filename="../src/app/status_bar.cpp" line="+24"/>
        <source>Status bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+21"/>
        <source>Game score</source>
        <translation>Score de la partie</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Game:  %1</source>
        <extracomment>The game&apos;s score in the status bar; %1 is a dollar amount.</extracomment>
        <translation>Partie&#xa0;:  %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game score, entry fee reached</source>
        <translation>Score de la partie, droit d&apos;entrée atteint</translation>
    </message>
</context>
<context>
    <name>zandrel::StorageProblemReporter</name>
    <message>
        <location filename="../src/players/storage_problem_reporter.cpp" line="+23"/>
        <source>You may go on playing: the game keeps your bankroll and preferences and tries to save them again at every change, but money won or lost may be gone when the game closes before the folder takes it.</source>
        <translation>Vous pouvez continuer à jouer&#xa0;: le jeu garde votre cagnotte et vos préférences et tente de les enregistrer de nouveau à chaque changement, mais l&apos;argent gagné ou perdu peut disparaître si le jeu se ferme avant que le dossier ne l&apos;ait reçu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You may go on playing: the game keeps the high scores and tries to save them again at every change, but a new high score may be gone when the game closes before the folder takes it.</source>
        <translation>Vous pouvez continuer à jouer&#xa0;: le jeu garde les meilleurs scores et tente de les enregistrer de nouveau à chaque changement, mais un nouveau meilleur score peut disparaître si le jeu se ferme avant que le dossier ne l&apos;ait reçu.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Zandrel cannot keep its data in the folder<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reason: %2 (%3).</source>
        <extracomment>%1 is a folder&apos;s path, %2 why the system refused (a sentence of its own, no full stop), %3 the file&apos;s name. Carriage returns break the lines.</extracomment>
        <translation>Zandrel ne peut pas ranger ses données dans le dossier<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Raison&#xa0;: %2 (%3).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The players file could not be read, so no player is listed.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reason: %2.<byte value="xd"/><byte value="xd"/>The file is left exactly as it is: the game does not write over it. Move it away or mend it, then start the game again to see its players.</source>
        <extracomment>%1 is the players file&apos;s path, %2 why the system refused (no full stop of its own). Carriage returns break the lines.</extracomment>
        <translation>Le fichier des joueurs n&apos;a pas pu être lu&#xa0;: aucun joueur n&apos;est affiché.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Raison&#xa0;: %2.<byte value="xd"/><byte value="xd"/>Le fichier est laissé tel quel&#xa0;: le jeu n&apos;écrit pas par-dessus. Déplacez-le ou réparez-le, puis relancez le jeu pour voir ses joueurs.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Players Not Read</source>
        <translation>Joueurs non lus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The high scores file could not be read, so no high score is listed.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reason: %2.<byte value="xd"/><byte value="xd"/>The file is left exactly as it is: the game does not write over it, and no score enters it. Move it away or mend it, then start the game again to see its high scores.</source>
        <extracomment>%1 is the top ten file&apos;s path, %2 why the system refused (no full stop of its own). Carriage returns break the lines.</extracomment>
        <translation>Le fichier du palmarès n&apos;a pas pu être lu&#xa0;: aucun score n&apos;est affiché.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Raison&#xa0;: %2.<byte value="xd"/><byte value="xd"/>Le fichier est laissé tel quel&#xa0;: le jeu n&apos;écrit pas par-dessus et aucun score n&apos;y entre. Déplacez-le ou réparez-le, puis relancez le jeu pour voir ses scores.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>High Scores Not Read</source>
        <translation>Palmarès non lu</translation>
    </message>
    <message numerus="yes">
        <location line="+36"/>
        <source>Part of the players file cannot be read as players, so it is set aside and not listed.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Lines set aside: %n<byte value="xd"/>Line numbers: %2<byte value="xd"/><byte value="xd"/>What is set aside stays in the file exactly as it is: the game does not write over it. Mend it or move it away, then start the game again to see its players.</source>
        <extracomment>%n is how many lines were set aside, %1 the players file&apos;s path, %2 the numbers of those lines in the file, such as &quot;3, 7&quot;. Carriage returns break the lines.</extracomment>
        <translation>
            <numerusform>Une partie du fichier des joueurs ne peut pas être lue comme des joueurs&#xa0;: elle est mise de côté et n&apos;est pas affichée.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Ligne mise de côté&#xa0;: %n<byte value="xd"/>Numéro de ligne&#xa0;: %2<byte value="xd"/><byte value="xd"/>Ce qui est mis de côté reste dans le fichier tel quel&#xa0;: le jeu n&apos;écrit pas par-dessus. Réparez-le ou déplacez-le, puis relancez le jeu pour voir ses joueurs.</numerusform>
            <numerusform>Une partie du fichier des joueurs ne peut pas être lue comme des joueurs&#xa0;: elle est mise de côté et n&apos;est pas affichée.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Lignes mises de côté&#xa0;: %n<byte value="xd"/>Numéros de ligne&#xa0;: %2<byte value="xd"/><byte value="xd"/>Ce qui est mis de côté reste dans le fichier tel quel&#xa0;: le jeu n&apos;écrit pas par-dessus. Réparez-le ou déplacez-le, puis relancez le jeu pour voir ses joueurs.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Players Set Aside</source>
        <translation>Joueurs mis de côté</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Game Data Not Saved</source>
        <translation>Données du jeu non enregistrées</translation>
    </message>
    <message>
        <location line="-162"/>
        <source>You may go on playing: your bankroll and the high scores are kept as ever. The game tries again at every change to enter the games just played into your history, but they may be missing from it when the game closes before the database takes them.</source>
        <translation>Vous pouvez continuer à jouer&#xa0;: votre cagnotte et le palmarès sont conservés comme toujours. Le jeu essaie de nouveau, à chaque changement, d&apos;inscrire les parties qui viennent d&apos;être jouées dans votre historique, mais elles peuvent y manquer si le jeu se ferme avant que la base de données ne les ait reçues.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The history of your games could not be read: the database is damaged or not one of this game&apos;s.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>It is set aside exactly as it was, under<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>and a new history begins with the next game. The players and their bankrolls are not touched.</source>
        <extracomment>%1 is the history database&apos;s path, %2 the path it was moved to. Carriage returns break the lines.</extracomment>
        <translation>L&apos;historique de vos parties n&apos;a pas pu être lu&#xa0;: la base de données est endommagée ou n&apos;appartient pas à ce jeu.<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Elle est mise de côté telle quelle, sous le nom<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>et un nouvel historique commence avec la prochaine partie. Les joueurs et leurs cagnottes ne sont pas touchés.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>History Set Aside</source>
        <translation>Historique mis de côté</translation>
    </message>
</context>
<context>
    <name>zandrel::Toolbar</name>
    <message>
        <location filename="../src/app/toolbar.cpp" line="+26"/>
        <source>High Scores</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player List</source>
        <translation>Liste des joueurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo Last Move</source>
        <translation>Annuler le dernier coup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game Stats</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause Game</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Use &amp;Sound Effects</source>
        <translation>Effets &amp;sonores</translation>
    </message>
    <message>
        <location line="+25"/>
        <source> High Scores </source>
        <extracomment>The captions that show over the toolbar&apos;s buttons; the blanks keep them off the caption&apos;s edges.</extracomment>
        <translation> Palmarès </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Player List </source>
        <translation> Joueurs </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Undo Last Move </source>
        <translation> Annuler le coup </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Game Stats </source>
        <translation> Statistiques </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Hint </source>
        <translation> Indice </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Help </source>
        <translation> Aide </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Pause Game </source>
        <translation> Pause </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Restart Game</source>
        <translation> Recommencer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Start New Game</source>
        <translation> Nouvelle partie</translation>
    </message>
</context>
<context>
    <name>zandrel::TopTenSaves</name>
    <message>
        <location filename="../src/scoring/top_ten_saves.cpp" line="+31"/>
        <source>The high scores were not reset: the game does not write over a high scores file it could not read.</source>
        <translation>Le palmarès n&apos;a pas été réinitialisé&#xa0;: le jeu n&apos;écrit pas par-dessus un fichier de palmarès qu&apos;il n&apos;a pas pu lire.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High Scores Not Reset</source>
        <translation>Palmarès non réinitialisé</translation>
    </message>
</context>
<context>
    <name>zandrel::TopTenStartup</name>
    <message>
        <location filename="../src/scoring/top_ten_startup.cpp" line="+67"/>
        <source>The Top Ten High Scores have not been added to in over 15 days.  Would you like to clear them now?</source>
        <translation>Aucun score n&apos;est entré au palmarès depuis plus de 15 jours. Voulez-vous le vider maintenant&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear High Scores?</source>
        <translation>Vider le palmarès&#xa0;?</translation>
    </message>
</context>
<context>
    <name>zandrel::UpdateCheck</name>
    <message>
        <location filename="../src/shell/update_check.cpp" line="+20"/>
        <source>ERROR: Although some updates may exist, you must be logged in as an &apos;Administrator&apos; of this system to make any updates.  Please log in as a system &apos;Administrator&apos; and try again.  </source>
        <extracomment>Keep the two blanks at the end.</extracomment>
        <translation>ERREUR&#xa0;: même si des mises à jour existent peut-être, vous devez être connecté en tant qu&apos;«&#xa0;administrateur&#xa0;» de ce système pour faire des mises à jour. Veuillez vous connecter en tant qu&apos;«&#xa0;administrateur&#xa0;» du système et réessayer.  </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Administrator Privileges Error</source>
        <translation>Erreur de droits d&apos;administrateur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your web browser should be pointing to information showing the most recent updates.  If there is a later version of the program with updates or new features that you would like, you are encouraged to download and install that version before continuing.<byte value="xd"/><byte value="xd"/>Select &apos;Yes&apos; if you are satisfied with the version you have and wish to continue now.  Select &apos;No&apos; if you do not have the latest version and wish to download and install the latest version before your continue.</source>
        <extracomment>Follows the line &quot;You currently have (program) version (number)&quot;. &apos;Yes&apos; and &apos;No&apos; name the message&apos;s buttons: use the names the buttons have in the language. Carriage returns break the lines.</extracomment>
        <translation>Votre navigateur web devrait afficher les informations sur les dernières mises à jour. S&apos;il existe une version plus récente du programme, avec des corrections ou de nouvelles fonctions qui vous intéressent, nous vous encourageons à la télécharger et à l&apos;installer avant de continuer.<byte value="xd"/><byte value="xd"/>Choisissez «&#xa0;Oui&#xa0;» si la version que vous avez vous convient et que vous voulez continuer maintenant. Choisissez «&#xa0;Non&#xa0;» si vous n&apos;avez pas la dernière version et voulez la télécharger et l&apos;installer avant de continuer.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Version Check</source>
        <translation>Vérification de la version</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>An error occured trying to launch your web browser.  This problem is likely because your system does not have a default web browser set up, or you are not connected to the Internet.  It is recommended you try to correct the problem and then try again.  Otherwise, you will need to manually launch your browser and/or connect to the Internet and then go to %1</source>
        <extracomment>%1 is the address of the page of the game&apos;s releases.</extracomment>
        <translation>Une erreur s&apos;est produite au lancement de votre navigateur web. Le problème vient sans doute de ce que votre système n&apos;a pas de navigateur web par défaut, ou de ce que vous n&apos;êtes pas connecté à Internet. Nous vous conseillons de corriger le problème, puis de réessayer. Sinon, vous devrez lancer vous-même votre navigateur et/ou vous connecter à Internet, puis aller à l&apos;adresse %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error Launching Browser</source>
        <translation>Erreur au lancement du navigateur</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>You current have %1 version %2</source>
        <extracomment>Opens the message that follows a check for updates from the menu: %1 is the program&apos;s name, %2 its version number. Means the same as &quot;You currently have %1 version %2&quot;.</extracomment>
        <translation>Vous avez actuellement la version %2 de %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You currently have %1 version %2</source>
        <extracomment>Opens the message that follows a check for updates offered at start: %1 is the program&apos;s name, %2 its version number.</extracomment>
        <translation>Vous avez actuellement la version %2 de %1</translation>
    </message>
</context>
<context>
    <name>zandrel::ViewMenu</name>
    <message>
        <location filename="../src/app/game_menus.cpp" line="-17"/>
        <source>Current Game &amp;Stats</source>
        <translation>&amp;Statistiques de la partie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Player List</source>
        <translation>&amp;Liste des joueurs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Top Ten Scores</source>
        <translation>&amp;Palmarès</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H&amp;istory of Your Games...</source>
        <translation>&amp;Historique de vos parties...</translation>
    </message>
    <message>
        <location filename="../src/app/full_screen_command.cpp" line="+14"/>
        <source>&amp;Full Screen</source>
        <translation>&amp;Mode plein écran</translation>
    </message>
</context>
<context>
    <name>zandrel::frmAbout</name>
    <message>
        <location filename="../src/shell/qt/about_window.cpp" line="+51"/>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Solitaire played with poker hands.</source>
        <translation>Une réussite qui se joue avec des mains de poker.</translation>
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
        <translation>Rechercher des &amp;mises à jour...</translation>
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
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add Player&apos;s Name</source>
        <translation>Nom du nouveau joueur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type the new player&apos;s name:</source>
        <translation>Tapez le nom du nouveau joueur&#xa0;:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Not allowed in a name: %1</source>
        <translation>Interdit dans un nom&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Player names can use the letters, digits and signs of Western European languages.</source>
        <translation>Les noms de joueurs peuvent utiliser les lettres, les chiffres et les signes des langues d&apos;Europe de l&apos;Ouest.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>A player by the name of  %1 already exists.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Un joueur du nom de %1 existe déjà.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Player Name Already Exists</source>
        <translation>Ce nom de joueur existe déjà</translation>
    </message>
</context>
<context>
    <name>zandrel::frmExample</name>
    <message>
        <location filename="../src/shell/qt/example_window.cpp" line="+33"/>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>In the above example, you would LEFT click once on each of the 10&apos;s, then RIGHT click to make the play.  The 10&apos;s will be removed, and the cards above them will drop down to fill in the holes.</source>
        <extracomment>Under a picture of the board with two tens marked.</extracomment>
        <translation>Dans l&apos;exemple ci-dessus, vous feriez un clic GAUCHE sur chacun des 10, puis un clic DROIT pour jouer le coup. Les 10 seront retirés, et les cartes au-dessus descendront pour combler les trous.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This is only a picture to provide an example.</source>
        <translation>Ceci n&apos;est qu&apos;une image, pour servir d&apos;exemple.</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>With the keyboard, you would move the frame onto each of the 10&apos;s with the arrow keys and press Space on each, then press Enter to make the play.</source>
        <translation>Au clavier, vous amèneriez le cadre sur chacun des 10 avec les touches fléchées et appuieriez sur Espace sur chacun, puis sur Entrée pour jouer le coup.</translation>
    </message>
</context>
<context>
    <name>zandrel::frmInstructions</name>
    <message>
        <location filename="../src/shell/qt/instructions_window.cpp" line="+92"/>
        <source>Instructions (Quick Start)</source>
        <translation>Instructions (démarrage rapide)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Do &amp;not show these instructions again at startup for %1</source>
        <extracomment>%1 is the player&apos;s name. The window&apos;s two controls&apos; access keys differ from each other.</extracomment>
        <translation>Ne &amp;plus afficher ces instructions au démarrage pour %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The object of the game is to identify poker hands within the deck of cards that has been dealt and evenly spread out face up.  Once a poker hand has been marked to play, the cards that make up the hand are removed, points are awarded, and any cards above them fall down to take their place.  If all the cards in a column are removed, the columns will shift to close the gap.</source>
        <translation>Le but du jeu est de repérer des mains de poker parmi les cartes distribuées et étalées face visible. Une fois qu&apos;une main de poker a été marquée et jouée, ses cartes sont retirées, des points sont attribués, et les cartes situées au-dessus descendent prendre leur place. Si toutes les cartes d&apos;une colonne sont retirées, les colonnes se décalent pour combler le vide.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click here to view the example screen (again).</source>
        <translation>Cliquez ici pour (re)voir l&apos;écran d&apos;exemple.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never give up!!!  The game isn&apos;t over until there are no valid moves remaining -- and the computer will conveniently let you know if that has happened.  If you really get stuck, there are clever hints available from the &quot;View&quot; pull-down menu or on the tool bar (or just press Ctrl-H).</source>
        <extracomment>&quot;View&quot; names the game&apos;s View menu, and Ctrl-H the key that asks for a hint.</extracomment>
        <translation>N&apos;abandonnez jamais&#xa0;!!! La partie n&apos;est pas finie tant qu&apos;il reste des coups valables, et l&apos;ordinateur vous préviendra gentiment quand il n&apos;y en aura plus. Si vous êtes vraiment bloqué, d&apos;astucieux indices vous attendent dans le menu «&#xa0;Affichage&#xa0;» ou sur la barre d&apos;outils (ou appuyez simplement sur Ctrl+H).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click here to read additional tips in the Help System ...</source>
        <translation>Cliquez ici pour lire d&apos;autres conseils dans l&apos;aide...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>With the keyboard, the arrow keys move a frame from card to card, Space marks or unmarks the framed card and Enter plays the marked cards; S reads the score, M the marked cards and C the framed column.</source>
        <translation>Au clavier, les touches fléchées déplacent un cadre de carte en carte, Espace marque ou démarque la carte encadrée et Entrée joue les cartes marquées&#xa0;; S lit le score, M les cartes marquées et C la colonne du cadre.</translation>
    </message>
</context>
<context>
    <name>zandrel::frmPlayerList</name>
    <message>
        <location filename="../src/players/qt/player_list_window.cpp" line="-63"/>
        <source>Player List: choose who plays</source>
        <translation>Liste des joueurs&#xa0;: choisissez qui joue</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>%1 Player List</source>
        <extracomment>The window&apos;s heading; %1 is the program&apos;s name.</extracomment>
        <translation>Joueurs de %1</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Player Name:</source>
        <translation>Nom du joueur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bankroll:</source>
        <translation>Cagnotte&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average Score:</source>
        <translation>Score moyen&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Close Window</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>GAME IN PROGRESS: The following is a list of players and their current scores.  Please note, however, that you may not change players while a game is in progress.</source>
        <translation>PARTIE EN COURS&#xa0;: voici la liste des joueurs et de leurs scores actuels. Notez cependant que vous ne pouvez pas changer de joueur pendant une partie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To select a player and begin the game, highlight the player&apos;s name and press Enter on your keyboard, or doublclick the player&apos;s name.  Use the &amp;File pull-down menu above to add or delete players from the list.</source>
        <extracomment>&quot;&amp;File&quot; names the File menu of this window, its access key underlined as the menu&apos;s is.</extracomment>
        <translation>Pour choisir un joueur et commencer la partie, sélectionnez son nom et appuyez sur Entrée, ou double-cliquez sur son nom. Utilisez le menu &amp;Fichier ci-dessus pour ajouter des joueurs à la liste ou en supprimer.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>You may not change players while a game is in progress.  Select the &quot;Close Window&quot; option when you are ready to return to the game.</source>
        <extracomment>&quot;Close Window&quot; names this window&apos;s button.</extracomment>
        <translation>Vous ne pouvez pas changer de joueur pendant une partie. Choisissez «&#xa0;Fermer&#xa0;» quand vous êtes prêt à revenir à la partie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GAME IN PROGRESS</source>
        <translation>PARTIE EN COURS</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please select a player from the list, or add a new one using the &quot;File&quot; pull-down menu.</source>
        <extracomment>&quot;File&quot; names this window&apos;s File menu.</extracomment>
        <translation>Veuillez choisir un joueur dans la liste, ou en ajouter un avec le menu «&#xa0;Fichier&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+38"/>
        <location line="+31"/>
        <source>No Player Selected</source>
        <translation>Aucun joueur choisi</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>The new player %1 could not be added.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Le nouveau joueur %1 n&apos;a pas pu être ajouté.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player Not Added</source>
        <translation>Joueur non ajouté</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please select a player from the list.</source>
        <translation>Veuillez choisir un joueur dans la liste.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete %1 and his/her bankroll of %2 now?</source>
        <extracomment>%1 is the player&apos;s name, %2 the player&apos;s bankroll in dollars.</extracomment>
        <translation>Supprimer maintenant %1 et sa cagnotte de %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete Player?</source>
        <translation>Supprimer le joueur&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The player %1 could not be deleted.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Le joueur %1 n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player Not Deleted</source>
        <translation>Joueur non supprimé</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You have not selected a player yet.  Do you wish to exit the game?</source>
        <translation>Vous n&apos;avez pas encore choisi de joueur. Voulez-vous quitter le jeu&#xa0;?</translation>
    </message>
</context>
<context>
    <name>zandrel::frmScoreboard</name>
    <message>
        <location filename="../src/scoring/qt/scoreboard_window.cpp" line="+135"/>
        <source>Final Scoreboard</source>
        <translation>Tableau final des scores</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 Scoreboard</source>
        <extracomment>The window&apos;s heading; %1 is the program&apos;s name.</extracomment>
        <translation>Scores de %1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Game Score  . . . . . . . . . . . . . . . . . . . . . . . . . . . .</source>
        <extracomment>A scoreboard line; the dots lead to the amount on the right: keep the line as wide as the English.</extracomment>
        <translation>Score de la partie . . . . . . . . . . . . . . . . . . . . . . . .</translation>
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
        <translation>SCORE FINAL (Score + Bonus) . . . . . . . . . . . . . .</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;New Deal</source>
        <extracomment>A button of the scoreboard, whose four buttons&apos; access keys differ from each other.</extracomment>
        <translation>&amp;Nouvelle donne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Same Deal</source>
        <translation>&amp;Même donne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close Window</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit Game</source>
        <translation>&amp;Quitter le jeu</translation>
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
        <translation>Plateau nettoyé</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1: %2</source>
        <extracomment>A scoreboard line as it is read out: %1 its words without the dots, %2 its amount.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>zandrel::frmTitle</name>
    <message>
        <location filename="../src/shell/qt/title_window.cpp" line="+122"/>
        <source>Welcome to the game Zandrel</source>
        <translation>Bienvenue dans le jeu Zandrel</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Welcome to the ...</source>
        <extracomment>The title&apos;s greeting; the letter tiles of &quot;GAME&quot; and &quot;ZANDREL&quot; follow it below.</extracomment>
        <translation>Bienvenue dans le...</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>GAME</source>
        <extracomment>The word the first row of letter tiles spells under the greeting &quot;Welcome to the ...&quot;, one tile per letter, in capitals; the second row spells &quot;ZANDREL&quot;. Up to 7 letters fit side by side.</extracomment>
        <translation>JEU</translation>
    </message>
</context>
<context>
    <name>zandrel::frmTopTen</name>
    <message>
        <location filename="../src/scoring/qt/top_ten_window.cpp" line="+95"/>
        <source>Top Ten Scores</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 Top Ten Scores</source>
        <extracomment>The window&apos;s heading; %1 is the program&apos;s name.</extracomment>
        <translation>Palmarès de %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Player                               Score</source>
        <extracomment>The heading over the fixed-pitch columns of names and scores: the blanks put the column names over their columns. Keep it 42 characters, the second name ending at the last.</extracomment>
        <translation>Joueur                               Score</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Reset Scores</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Are you sure you want to reset the list of Top Ten High Scores?</source>
        <translation>Voulez-vous vraiment réinitialiser le palmarès des meilleurs scores&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset High Scores?</source>
        <translation>Réinitialiser le palmarès&#xa0;?</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>no one yet</source>
        <translation>personne encore</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The leader is %1, with %2.</source>
        <extracomment>Said as the top ten opens on its leader; %1 the leader&apos;s name, %2 the score.</extracomment>
        <translation>En tête&#xa0;: %1, avec %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are number %1 in the top ten, with %2.</source>
        <extracomment>Said as the top ten opens on the player&apos;s row; %1 is the place (1 to 10), %2 the score.</extracomment>
        <translation>Vous êtes numéro %1 du palmarès, avec %2.</translation>
    </message>
</context>
</TS>
