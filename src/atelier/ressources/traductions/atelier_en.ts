<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>ActionsAtelier</name>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="45"/>
        <source>&amp;Nouvelle manche</source>
        <translation>&amp;New round</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="46"/>
        <source>Un tirage au hasard et un compte à rebours</source>
        <translation>A random draw and a countdown</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="47"/>
        <source>Tirage au &amp;hasard</source>
        <translation>&amp;Random draw</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="48"/>
        <source>Six plaques et une cible au hasard, pour s&apos;entraîner sans compte à rebours</source>
        <translation>Six plates and a target at random, to train without a countdown</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="49"/>
        <source>Tirage du &amp;jour</source>
        <translation>Draw of the &amp;day</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="50"/>
        <source>Le même tirage pour tous à la date du jour</source>
        <translation>The same draw for everyone on today&apos;s date</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="51"/>
        <source>&amp;Générer un problème…</source>
        <translation>&amp;Generate a problem…</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="53"/>
        <source>Un tirage et une cible qui ont les propriétés choisies</source>
        <translation>A draw and a target with the chosen properties</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="54"/>
        <source>&amp;Défi du jour…</source>
        <translation>Daily &amp;challenge…</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="55"/>
        <source>Trois problèmes chronométrés de niveau croissant, les mêmes pour tous ce jour-là</source>
        <translation>Three timed puzzles of rising level, the same for everyone on the day</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="63"/>
        <source>Copier le c&amp;ode du problème</source>
        <translation>Copy the puzzle c&amp;ode</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="64"/>
        <source>Copie le code du tirage et de la cible, pour le transmettre</source>
        <translation>Copies the code of the draw and target, to pass it on</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="65"/>
        <source>Co&amp;ller un code…</source>
        <translation>Paste a cod&amp;e…</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="74"/>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="75"/>
        <source>Arrête le compte à rebours et cache le tirage</source>
        <translation>Stops the countdown and hides the draw</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="77"/>
        <source>Je m&apos;a&amp;rrête</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="78"/>
        <source>Termine la manche maintenant, avec le calcul tel qu&apos;il est</source>
        <translation>Ends the round now, with the calculation as it stands</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="79"/>
        <source>Re&amp;commencer le calcul</source>
        <translation>Res&amp;tart the calculation</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="82"/>
        <source>&amp;Meilleurs scores</source>
        <translation>&amp;High scores</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="83"/>
        <source>Les dix meilleures manches</source>
        <translation>The ten best rounds</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="84"/>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="85"/>
        <source>Ferme l&apos;atelier</source>
        <translation>Closes the workshop</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="88"/>
        <source>&amp;Valider le calcul</source>
        <translation>&amp;Submit the calculation</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="90"/>
        <source>Vérifie le calcul ; dans une manche, un calcul juste la termine</source>
        <translation>Checks the calculation; in a round, a right calculation ends it</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="91"/>
        <source>&amp;Annuler l&apos;étape</source>
        <translation>&amp;Undo the step</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="92"/>
        <source>Défait la dernière étape du calcul</source>
        <translation>Undoes the last step of the calculation</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="93"/>
        <source>R&amp;efaire l&apos;étape</source>
        <translation>&amp;Redo the step</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="94"/>
        <source>Refait l&apos;étape défaite</source>
        <translation>Redoes the step undone</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="95"/>
        <source>&amp;Indice</source>
        <translation>H&amp;int</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="96"/>
        <source>Révèle un indice de plus ; chacun coûte des points</source>
        <translation>Reveals one more hint; each costs points</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="97"/>
        <source>Co&amp;pier le verdict</source>
        <translation>&amp;Copy the verdict</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="98"/>
        <source>Copie le verdict dans le presse-papiers</source>
        <translation>Copies the verdict to the clipboard</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="114"/>
        <source>&amp;Carte du tirage</source>
        <translation>&amp;Map of the draw</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="81"/>
        <source>Efface le calcul et remet les %1 plaques</source>
        <translation>Clears the calculation and puts the %1 plates back</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="56"/>
        <source>Du&amp;el contre l&apos;ordinateur…</source>
        <translation>D&amp;uel against the computer…</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="58"/>
        <source>Un match de manches contre l&apos;ordinateur, sur le même tirage et le même temps</source>
        <translation>A match of rounds against the computer, on the same draw with the same time</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="59"/>
        <source>&amp;Abandonner le duel</source>
        <translation>&amp;Leave the match</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="60"/>
        <source>Arrête le duel en cours, sans vainqueur</source>
        <translation>Stops the match in progress, without a winner</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="61"/>
        <source>&amp;Série…</source>
        <translation>Ser&amp;ies…</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="62"/>
        <source>Des problèmes les mêmes pour tous, d&apos;après un code : en créer une, ou en jouer une</source>
        <translation>Puzzles the same for everyone, from a code: create one, or play one</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="67"/>
        <source>Charge le problème d&apos;un code, sans montrer son meilleur possible</source>
        <translation>Loads the puzzle of a code, without showing its best possible</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="68"/>
        <source>Jo&amp;uer ce tirage contre la montre</source>
        <translation>Play this draw against the cloc&amp;k</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="70"/>
        <source>Une manche sur le tirage affiché ; elle compte si son meilleur possible n&apos;a pas été montré</source>
        <translation>A round on the draw shown; it counts if its best possible has not been shown</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="72"/>
        <source>Révéler le meilleur possi&amp;ble</source>
        <translation>Reveal the &amp;best possible</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="73"/>
        <source>Montre le meilleur possible du problème collé, la carte et les solutions</source>
        <translation>Shows the pasted puzzle&apos;s best possible, the map and the solutions</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="100"/>
        <source>&amp;Jouer</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="101"/>
        <source>Le plateau, le compte à rebours, les indices et l&apos;historique</source>
        <translation>The board, the countdown, the hints and the history</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="102"/>
        <source>Étu&amp;dier</source>
        <translation>Stu&amp;dy</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="103"/>
        <source>Un tirage choisi à la main, par un code ou par le générateur, vérifié sans compte à rebours</source>
        <translation>A draw set by hand, by a code or by the generator, checked without a countdown</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="112"/>
        <source>Jouer</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="113"/>
        <source>Étudier</source>
        <translation>Study</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="115"/>
        <source>Les %1 cibles du tirage, colorées selon le meilleur écart</source>
        <translation>The %1 targets of the draw, coloured by the best difference</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="116"/>
        <source>&amp;Solutions de la cible</source>
        <translation>&amp;Solutions of the target</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="118"/>
        <source>Toutes les solutions distinctes de la cible, la plus simple d&apos;abord</source>
        <translation>Every distinct solution of the target, the simplest first</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="119"/>
        <source>&amp;Atlas du jeu</source>
        <translation>&amp;Atlas of the game</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="120"/>
        <source>Tous les tirages du jeu et les cibles qu&apos;ils atteignent</source>
        <translation>Every draw of the game and the targets it reaches</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="122"/>
        <source>S&amp;tatistiques</source>
        <translation>Stat&amp;istics</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="123"/>
        <source>Les manches et les points par jour, la réussite par niveau, les séries de jours</source>
        <translation>Rounds and points by day, success by level, streaks of days</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="124"/>
        <source>&amp;Plein écran</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="125"/>
        <source>Occupe tout l&apos;écran, ou revient à la fenêtre</source>
        <translation>Fills the screen, or goes back to the window</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="128"/>
        <source>&amp;Sons</source>
        <translation>&amp;Sounds</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="129"/>
        <source>Un tic dans les dernières secondes et un signal à la fin de la manche</source>
        <translation>A tick in the last seconds and a signal at the end of the round</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="132"/>
        <source>&amp;Comment jouer</source>
        <translation>&amp;How to play</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="133"/>
        <source>Les règles, la manche et les raccourcis</source>
        <translation>The rules, the round and the shortcuts</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="134"/>
        <source>&amp;Leçons…</source>
        <translation>&amp;Lessons…</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="135"/>
        <source>Les techniques du jeu, une par leçon, avec leurs exercices</source>
        <translation>The game&apos;s techniques, one a lesson, with their exercises</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="136"/>
        <source>À &amp;propos de l&apos;atelier</source>
        <translation>&amp;About the workshop</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="137"/>
        <source>La version et la licence de l&apos;atelier</source>
        <translation>The workshop&apos;s version and licence</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="140"/>
        <source>À propos de &amp;Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="140"/>
        <source>La version de Qt</source>
        <translation>The version of Qt</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="146"/>
        <source>Nouvelle manche</source>
        <translation>New round</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="147"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="148"/>
        <source>Indice</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="149"/>
        <source>Annuler</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="150"/>
        <source>Refaire</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="151"/>
        <source>Arrêter</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="156"/>
        <source>Partie</source>
        <translation>Game</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="158"/>
        <source>Actions de la partie</source>
        <translation>Game actions</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="173"/>
        <source>&amp;Partie</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="183"/>
        <source>&amp;Calcul</source>
        <translation>&amp;Calculation</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="187"/>
        <source>Affic&amp;hage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="193"/>
        <source>&amp;Réglages</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <location filename="../../fenetre/ActionsAtelier.cpp" line="196"/>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>Aide</name>
    <message>
        <location filename="../../fenetre/Aide.cpp" line="22"/>
        <location filename="../../fenetre/Aide.cpp" line="26"/>
        <source>Comment jouer</source>
        <translation>How to play</translation>
    </message>
    <message>
        <location filename="../../fenetre/Aide.cpp" line="29"/>
        <source>qrc:/aide/comment-jouer.html</source>
        <translation>qrc:/aide/how-to-play.html</translation>
    </message>
    <message>
        <location filename="../../fenetre/Aide.cpp" line="40"/>
        <source>À propos de l&apos;atelier</source>
        <translation>About the workshop</translation>
    </message>
    <message>
        <location filename="../../fenetre/Aide.cpp" line="41"/>
        <source>&lt;h3&gt;Calcivore — Atelier&lt;/h3&gt;&lt;p&gt;S&apos;entraîner au jeu des chiffres : six plaques, une cible, le meilleur possible, des manches chronométrées et leur historique.&lt;/p&gt;&lt;p&gt;Logiciel libre sous la licence GPL, version 3 ou ultérieure.&lt;/p&gt;&lt;p&gt;F1 explique comment jouer.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Calcivore — Workshop&lt;/h3&gt;&lt;p&gt;Training for the numbers game: six plates, a target, the best possible, timed rounds and their history.&lt;/p&gt;&lt;p&gt;Free software under the GPL, version 3 or later.&lt;/p&gt;&lt;p&gt;F1 explains how to play.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ChoixManche</name>
    <message>
        <location filename="../../plateau/ChoixManche.cpp" line="45"/>
        <location filename="../../plateau/ChoixManche.cpp" line="46"/>
        <source>Durée d&apos;une manche</source>
        <translation>Length of a round</translation>
    </message>
    <message>
        <location filename="../../plateau/ChoixManche.cpp" line="48"/>
        <location filename="../../plateau/ChoixManche.cpp" line="140"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location filename="../../plateau/ChoixManche.cpp" line="51"/>
        <location filename="../../plateau/ChoixManche.cpp" line="52"/>
        <source>Niveau d&apos;une manche</source>
        <translation>A round&apos;s level</translation>
    </message>
    <message>
        <location filename="../../plateau/ChoixManche.cpp" line="53"/>
        <source>Au hasard</source>
        <translation>Any</translation>
    </message>
    <message>
        <location filename="../../plateau/ChoixManche.cpp" line="56"/>
        <source>Niveau :</source>
        <translation>Level:</translation>
    </message>
    <message>
        <location filename="../../plateau/ChoixManche.cpp" line="58"/>
        <source>Durée :</source>
        <translation>Length:</translation>
    </message>
    <message>
        <location filename="../../plateau/ChoixManche.cpp" line="101"/>
        <source>&amp;Niveau</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <location filename="../../plateau/ChoixManche.cpp" line="102"/>
        <source>&amp;Durée</source>
        <translation>&amp;Duration</translation>
    </message>
</context>
<context>
    <name>DialogueCode</name>
    <message>
        <location filename="../../fenetre/DialogueCode.cpp" line="15"/>
        <source>Charger un code</source>
        <translation>Load a code</translation>
    </message>
    <message>
        <location filename="../../fenetre/DialogueCode.cpp" line="17"/>
        <source>&amp;Code du problème (%1 caractères) :</source>
        <translation>Puzzle &amp;code (%1 characters):</translation>
    </message>
    <message>
        <location filename="../../fenetre/DialogueCode.cpp" line="21"/>
        <source>Code du problème</source>
        <translation>Puzzle code</translation>
    </message>
</context>
<context>
    <name>DialogueDefi</name>
    <message>
        <location filename="../../progres/DialogueDefi.cpp" line="20"/>
        <source>Défi du %1</source>
        <translation>Daily challenge: %1</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueDefi.cpp" line="27"/>
        <source>Trois problèmes de %1 s, de niveau croissant, les mêmes pour tous ce jour-là. Chacun se joue une fois pour le score, dans l&apos;ordre ; ensuite on peut le rejouer pour s&apos;entraîner, sans score.</source>
        <translation>Three puzzles of %1 s, of rising level, the same for everyone on the day. Each is played once for the score, in order; then it can be replayed for practice, without score.</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueDefi.cpp" line="41"/>
        <source>Épreuve %1, niveau %2</source>
        <translation>Puzzle %1, level %2</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueDefi.cpp" line="45"/>
        <source>%1 sur %2 en %3 s</source>
        <translation>%1 out of %2 in %3 s</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueDefi.cpp" line="49"/>
        <source>à jouer</source>
        <translation>to play</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueDefi.cpp" line="52"/>
        <source>Rejouer</source>
        <translation>Replay</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueDefi.cpp" line="52"/>
        <source>Jouer</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueDefi.cpp" line="54"/>
        <source>Rejouer l&apos;épreuve %1, sans score</source>
        <translation>Replay puzzle %1, without score</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueDefi.cpp" line="55"/>
        <source>Jouer l&apos;épreuve %1</source>
        <translation>Play puzzle %1</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueDefi.cpp" line="66"/>
        <source>Total : %1 sur %2</source>
        <translation>Total: %1 out of %2</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueDefi.cpp" line="73"/>
        <source>&amp;Copier le résultat</source>
        <translation>&amp;Copy the result</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueDefi.cpp" line="75"/>
        <source>Le résultat sans les problèmes, à partager</source>
        <translation>The result without the puzzles, to share</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueDefi.cpp" line="80"/>
        <source>Résultat &amp;copié</source>
        <translation>Result &amp;copied</translation>
    </message>
</context>
<context>
    <name>DialogueDuel</name>
    <message>
        <location filename="../../fenetre/DialogueDuel.cpp" line="17"/>
        <source>Duel contre l&apos;ordinateur</source>
        <translation>Duel against the computer</translation>
    </message>
    <message>
        <location filename="../../fenetre/DialogueDuel.cpp" line="20"/>
        <source>Le même tirage et le même temps pour vous et l&apos;ordinateur ; le plus proche de la cible marque la manche, les deux à égalité. Chaque manche : %1.</source>
        <translation>The same draw and the same time for you and the computer; the closer to the target scores the round, both when equally close. Each round: %1.</translation>
    </message>
    <message>
        <location filename="../../fenetre/DialogueDuel.cpp" line="31"/>
        <source>À ma mesure (%1)</source>
        <translation>My match (%1)</translation>
    </message>
    <message>
        <location filename="../../fenetre/DialogueDuel.cpp" line="33"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location filename="../../fenetre/DialogueDuel.cpp" line="34"/>
        <source>&amp;Force de l&apos;ordinateur :</source>
        <translation>Computer&apos;s &amp;strength:</translation>
    </message>
    <message>
        <location filename="../../fenetre/DialogueDuel.cpp" line="38"/>
        <source>&amp;Manches :</source>
        <translation>&amp;Rounds:</translation>
    </message>
    <message>
        <location filename="../../fenetre/DialogueDuel.cpp" line="40"/>
        <source>L&apos;ordinateur a&amp;nnonce quand il a un compte</source>
        <translation>The computer &amp;tells when it has a count</translation>
    </message>
    <message>
        <location filename="../../fenetre/DialogueDuel.cpp" line="51"/>
        <source>&amp;Jouer le duel</source>
        <translation>&amp;Play the match</translation>
    </message>
</context>
<context>
    <name>DialogueLecons</name>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="30"/>
        <source>Leçons</source>
        <translation>Lessons</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="33"/>
        <source>Apprenez les techniques dans cet ordre : les trois premières finissent un calcul, les deux suivantes construisent le produit, les deux dernières servent quand le compte résiste.</source>
        <translation>Learn the techniques in this order: the first three finish a calculation, the next two build the product, the last two are for the targets that resist.</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="38"/>
        <source>Les exercices de la leçon</source>
        <translation>The lesson&apos;s exercises</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="41"/>
        <source>Les leçons</source>
        <translation>The lessons</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="54"/>
        <source>Voir l&apos;&amp;exemple sur le plateau</source>
        <translation>See the &amp;example on the board</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="56"/>
        <source>Voir l&apos;exemple sur le plateau</source>
        <translation>See the example on the board</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="57"/>
        <source>&amp;Jouer l&apos;exercice</source>
        <translation>&amp;Play the exercise</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="59"/>
        <source>Jouer l&apos;exercice</source>
        <translation>Play the exercise</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="68"/>
        <source>E&amp;xercices, du plus facile au plus difficile :</source>
        <translation>E&amp;xercises, from easiest to hardest:</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="73"/>
        <source>&amp;Leçons :</source>
        <translation>&amp;Lessons:</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="81"/>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="82"/>
        <source>Fermer les leçons</source>
        <translation>Close the lessons</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="133"/>
        <source>%1. %2 — réussis : %3</source>
        <translation>%1. %2 — solved: %3</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="151"/>
        <source>Exemple : %1, cible %2
%3</source>
        <translation>Example: %1, target %2
%3</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="159"/>
        <source>Exercices en préparation…</source>
        <translation>Exercises being prepared…</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="163"/>
        <source>Exercice %1 · niveau %2</source>
        <translation>Exercise %1 · level %2</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="165"/>
        <source>%1 · réussi</source>
        <translation>%1 · solved</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueLecons.cpp" line="167"/>
        <source>%1 · sur le plateau</source>
        <translation>%1 · on the board</translation>
    </message>
</context>
<context>
    <name>DialogueRecords</name>
    <message>
        <location filename="../../progres/DialogueRecords.cpp" line="22"/>
        <location filename="../../progres/DialogueRecords.cpp" line="41"/>
        <source>Meilleurs scores</source>
        <translation>High scores</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueRecords.cpp" line="29"/>
        <source>Niveau des meilleurs scores</source>
        <translation>Level of the high scores</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueRecords.cpp" line="33"/>
        <source>&amp;Niveau :</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueRecords.cpp" line="82"/>
        <source>Les %1 meilleures &amp;parties chronométrées du niveau %2 : le plus de points, puis le moins de temps.</source>
        <translation>The %1 best timed &amp;games of level %2: the most points, then the least time.</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueRecords.cpp" line="86"/>
        <source>La seule &amp;partie chronométrée du niveau %1 jouée jusqu&apos;ici.</source>
        <translation>The only timed &amp;game of level %1 played so far.</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueRecords.cpp" line="88"/>
        <source>Aucune &amp;partie chronométrée du niveau %1 jouée jusqu&apos;ici.</source>
        <translation>No timed &amp;game of level %1 played so far.</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueRecords.cpp" line="54"/>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueRecords.cpp" line="55"/>
        <source>Fermer les meilleurs scores</source>
        <translation>Close the high scores</translation>
    </message>
</context>
<context>
    <name>DialogueSerie</name>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="26"/>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="29"/>
        <source>Nouvelle série</source>
        <translation>New series</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="37"/>
        <source>Croissants, de 1 à 5</source>
        <translation>Rising, from 1 to 5</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="43"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="49"/>
        <source>Cré&amp;er le code</source>
        <translation>Cr&amp;eate the code</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="53"/>
        <source>É&amp;preuves :</source>
        <translation>&amp;Puzzles:</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="54"/>
        <source>Ni&amp;veaux :</source>
        <translation>Le&amp;vels:</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="55"/>
        <source>&amp;Durée de chacune :</source>
        <translation>&amp;Length of each:</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="56"/>
        <source>Rè&amp;gle :</source>
        <translation>R&amp;ule:</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="61"/>
        <source>C&amp;ode de la série :</source>
        <translation>Series c&amp;ode:</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="66"/>
        <source>Copier le &amp;code</source>
        <translation>Cop&amp;y the code</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="82"/>
        <source>Épreuves de la série</source>
        <translation>The series&apos; puzzles</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="89"/>
        <source>&amp;Jouer l&apos;épreuve suivante</source>
        <translation>Play the &amp;next puzzle</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="91"/>
        <source>&amp;Rejouer l&apos;épreuve choisie</source>
        <translation>&amp;Replay the chosen puzzle</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="93"/>
        <source>Pour s&apos;entraîner, sans score</source>
        <translation>For practice, without score</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="94"/>
        <source>Copier le r&amp;ésultat</source>
        <translation>Copy the re&amp;sult</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="96"/>
        <source>Le résultat sans les problèmes, à partager</source>
        <translation>The result without the puzzles, to share</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="140"/>
        <source>Créez une série, ou tapez ou collez le code d&apos;une série.</source>
        <translation>Create a series, or type or paste a series&apos; code.</translation>
    </message>
    <message>
        <location filename="../../progres/DialogueSerie.cpp" line="147"/>
        <source>%1 épreuves de %2 s, au jeu de %3 plaques ; chacune se joue une fois pour le score, dans l&apos;ordre.</source>
        <translation>%1 puzzles of %2 s, in the %3-plate game; each is played once for the score, in order.</translation>
    </message>
</context>
<context>
    <name>EcranFinDeManche</name>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="53"/>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="58"/>
        <source>Fin de la manche</source>
        <translation>End of the round</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="62"/>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="119"/>
        <source>Points de la manche</source>
        <translation>Round points</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="66"/>
        <source>Le problème</source>
        <translation>The puzzle</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="70"/>
        <source>Votre résultat</source>
        <translation>Your result</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="72"/>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="120"/>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="230"/>
        <source>La meilleure solution</source>
        <translation>The best solution</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="74"/>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="210"/>
        <source>Au plus près de votre calcul</source>
        <translation>Closest to your calculation</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="83"/>
        <source>Record et série</source>
        <translation>Record and streak</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="90"/>
        <source>&amp;Manche suivante</source>
        <translation>&amp;Next round</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="90"/>
        <source>Manche suivante</source>
        <translation>Next round</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="95"/>
        <source>&amp;Suite du défi</source>
        <translation>&amp;Continue the challenge</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="95"/>
        <source>Suite du défi</source>
        <translation>Continue the challenge</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="100"/>
        <source>Suite de la sér&amp;ie</source>
        <translation>Continue the ser&amp;ies</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="100"/>
        <source>Suite de la série</source>
        <translation>Continue the series</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="125"/>
        <source>Temps écoulé</source>
        <translation>Time&apos;s up</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="128"/>
        <source>Le compte est bon !</source>
        <translation>Target reached!</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="131"/>
        <source>À %1 près</source>
        <translation>%1 away</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="135"/>
        <source>Manche terminée</source>
        <translation>Round over</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="135"/>
        <source>Manche arrêtée</source>
        <translation>Round stopped</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="141"/>
        <source>Votre calcul</source>
        <translation>Your calculation</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="149"/>
        <source>%1, avec un indice</source>
        <translation>%1, with one hint</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="151"/>
        <source>%1, avec %2 indices</source>
        <translation>%1, with %2 hints</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="157"/>
        <source>Défi du jour : épreuve %1 sur %2</source>
        <translation>Daily challenge: puzzle %1 of %2</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="160"/>
        <source>Défi du jour : épreuve %1 rejouée, sans score</source>
        <translation>Daily challenge: puzzle %1 replayed, without score</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="163"/>
        <source>Série %1 : épreuve %2</source>
        <translation>Series %1: puzzle %2</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="164"/>
        <source>Série %1 : épreuve %2 rejouée, sans score</source>
        <translation>Series %1: puzzle %2 replayed, without score</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="168"/>
        <source>Entraînement, sans score</source>
        <translation>Practice, not scored</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="170"/>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="284"/>
        <source>Niveau %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="172"/>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="286"/>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="179"/>
        <source>Premier record au niveau %1 : %2</source>
        <translation>First record at level %1: %2</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="182"/>
        <source>Record battu au niveau %1 : %2 (l&apos;ancien : %3)</source>
        <translation>New record at level %1: %2 (it was %3)</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="186"/>
        <source>Record au niveau %1 : %2</source>
        <translation>Record at level %1: %2</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="190"/>
        <source>Série : 1 jour</source>
        <translation>Streak: 1 day</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="192"/>
        <source>Série : %1 jours d&apos;affilée</source>
        <translation>Streak: %1 days in a row</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="236"/>
        <source>La plaque %1 seule.</source>
        <translation>The plate %1 alone.</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="245"/>
        <source>L&apos;ordinateur (%1)</source>
        <translation>The computer (%1)</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="249"/>
        <source>Vous gagnez le duel !</source>
        <translation>You win the match!</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="249"/>
        <source>L&apos;ordinateur gagne le duel</source>
        <translation>The computer wins the match</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="256"/>
        <source>Manche gagnée</source>
        <translation>Round won</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="259"/>
        <source>Manche perdue</source>
        <translation>Round lost</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="262"/>
        <source>Manche partagée</source>
        <translation>Round shared</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="265"/>
        <source>Manche blanche</source>
        <translation>Nobody scores</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="272"/>
        <source>Vous %1 – %2 l&apos;ordinateur</source>
        <translation>You %1 – %2 the computer</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="273"/>
        <source>Score du duel</source>
        <translation>The match&apos;s score</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="278"/>
        <source>Duel contre l&apos;ordinateur (%1) : manche décisive</source>
        <translation>Match against the computer (%1): deciding round</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="279"/>
        <source>Duel contre l&apos;ordinateur (%1) : manche %2 sur %3</source>
        <translation>Match against the computer (%1): round %2 of %3</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="296"/>
        <source>Le compte est bon, trouvé en %1 s</source>
        <translation>Spot on, found in %1 s</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="297"/>
        <source>%1, à %2 près, trouvé en %3 s</source>
        <translation>%1, %2 away, found in %3 s</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="302"/>
        <source>Aucun compte trouvé</source>
        <translation>No count found</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="305"/>
        <source>Le calcul de l&apos;ordinateur</source>
        <translation>The computer&apos;s calculation</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="310"/>
        <source>Vous l&apos;emportez %1 à %2.</source>
        <translation>You win %1 to %2.</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="311"/>
        <source>L&apos;ordinateur l&apos;emporte %1 à %2.</source>
        <translation>The computer wins %1 to %2.</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranFinDeManche.cpp" line="315"/>
        <source>Égalité : une manche décisive suit, où à distance égale le plus rapide l&apos;emporte.</source>
        <translation>Level: a deciding round follows, where the quicker wins when equally close.</translation>
    </message>
</context>
<context>
    <name>EcranPause</name>
    <message>
        <location filename="../../plateau/EcranPause.cpp" line="15"/>
        <source>Pause</source>
        <translation>Paused</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranPause.cpp" line="19"/>
        <source>Reprendre (P)</source>
        <translation>Resume (P)</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranPause.cpp" line="21"/>
        <source>Reprendre la manche</source>
        <translation>Resume the round</translation>
    </message>
    <message>
        <location filename="../../plateau/EcranPause.cpp" line="26"/>
        <source>Le tirage est caché et le compte à rebours arrêté.</source>
        <translation>The draw is hidden and the countdown stopped.</translation>
    </message>
</context>
<context>
    <name>FenetreAtelier</name>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="51"/>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="202"/>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="430"/>
        <source>Calcivore — Atelier</source>
        <translation>Calcivore — Workshop</translation>
    </message>
    <message>
        <location filename="../../fenetre/FacesAtelier.cpp" line="102"/>
        <source>Carte du tirage</source>
        <translation>Map of the draw</translation>
    </message>
    <message>
        <location filename="../../fenetre/FacesAtelier.cpp" line="103"/>
        <source>Solutions</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <location filename="../../fenetre/FacesAtelier.cpp" line="104"/>
        <source>Atlas</source>
        <translation>Atlas</translation>
    </message>
    <message>
        <location filename="../../fenetre/FacesAtelier.cpp" line="105"/>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <location filename="../../fenetre/FacesAtelier.cpp" line="149"/>
        <source>Session : aucun point</source>
        <translation>Session: no points</translation>
    </message>
    <message>
        <location filename="../../fenetre/FacesAtelier.cpp" line="150"/>
        <source>Session : 1 point</source>
        <translation>Session: 1 point</translation>
    </message>
    <message>
        <location filename="../../fenetre/FacesAtelier.cpp" line="154"/>
        <source>Pas de série en cours</source>
        <translation>No streak yet</translation>
    </message>
    <message>
        <location filename="../../fenetre/FacesAtelier.cpp" line="155"/>
        <source>Série : 1 jour</source>
        <translation>Streak: 1 day</translation>
    </message>
    <message>
        <location filename="../../fenetre/FacesAtelier.cpp" line="156"/>
        <source>Série : %1 jours d&apos;affilée</source>
        <translation>Streak: %1 days in a row</translation>
    </message>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="203"/>
        <source>Une manche est en cours. La quitter l&apos;arrête : elle sera enregistrée avec le calcul tel qu&apos;il est.</source>
        <translation>A round is under way. Quitting stops it: it will be recorded with the calculation as it stands.</translation>
    </message>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="208"/>
        <source>&amp;Arrêter et quitter</source>
        <translation>&amp;Stop and quit</translation>
    </message>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="209"/>
        <source>&amp;Continuer la manche</source>
        <translation>&amp;Resume</translation>
    </message>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="306"/>
        <source>Série %1, épreuve %2 — %3</source>
        <translation>Series %1, puzzle %2 — %3</translation>
    </message>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="307"/>
        <source>Série %1, épreuve %2 rejouée, sans score — %3</source>
        <translation>Series %1, puzzle %2 replayed, without score — %3</translation>
    </message>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="320"/>
        <source>Entraînement sans score, le meilleur possible ayant été montré — %1</source>
        <translation>Practice without score, the best possible having been shown — %1</translation>
    </message>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="381"/>
        <source>Manche terminée : %1</source>
        <translation>Round over: %1</translation>
    </message>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="394"/>
        <source>Code copié : %1</source>
        <translation>Code copied: %1</translation>
    </message>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="415"/>
        <source>Problème du code %1 : à jouer contre la montre ou à étudier</source>
        <translation>Puzzle of code %1: play it against the clock or study it</translation>
    </message>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="304"/>
        <source>Manche de %1 s : Ctrl+Entrée valide, P met en pause</source>
        <translation>Round of %1 s: Ctrl+Enter submits, P pauses</translation>
    </message>
    <message>
        <location filename="../../fenetre/FacesAtelier.cpp" line="92"/>
        <source>Le tirage et ses analyses</source>
        <translation>The draw and its analyses</translation>
    </message>
    <message>
        <location filename="../../fenetre/FacesAtelier.cpp" line="101"/>
        <source>Calcul</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <location filename="../../fenetre/FacesAtelier.cpp" line="122"/>
        <source>Score de la session</source>
        <translation>Session score</translation>
    </message>
    <message>
        <location filename="../../fenetre/FacesAtelier.cpp" line="125"/>
        <source>Série de jours joués</source>
        <translation>Streak of days played</translation>
    </message>
    <message>
        <location filename="../../fenetre/FacesAtelier.cpp" line="151"/>
        <source>Session : %1 points</source>
        <translation>Session: %1 points</translation>
    </message>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="234"/>
        <source>Nouveau tirage au hasard</source>
        <translation>New random draw</translation>
    </message>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="242"/>
        <source>Tirage du jour : %1</source>
        <translation>Draw of the day: %1</translation>
    </message>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="313"/>
        <source>Duel contre l&apos;ordinateur (%1), manche %2 — %3</source>
        <translation>Match against the computer (%1), round %2 — %3</translation>
    </message>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="324"/>
        <source>Défi du jour, épreuve %1 sur %2 — %3</source>
        <translation>Daily challenge, puzzle %1 of %2 — %3</translation>
    </message>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="325"/>
        <source>Défi du jour, épreuve %1 sur %2 rejouée, sans score — %3</source>
        <translation>Daily challenge, puzzle %1 of %2 replayed, without score — %3</translation>
    </message>
    <message>
        <location filename="../../fenetre/FacesAtelier.cpp" line="172"/>
        <source>Manche du %1</source>
        <translation>Round of %1</translation>
    </message>
    <message>
        <location filename="../../fenetre/FenetreAtelier.cpp" line="497"/>
        <source>Problème de la graine %1</source>
        <translation>Puzzle from seed %1</translation>
    </message>
    <message>
        <location filename="../../fenetre/DuelAtelier.cpp" line="22"/>
        <source>Duel gagné %1 à %2</source>
        <translation>Match won %1 to %2</translation>
    </message>
    <message>
        <location filename="../../fenetre/DuelAtelier.cpp" line="23"/>
        <source>Duel perdu %1 à %2</source>
        <translation>Match lost %1 to %2</translation>
    </message>
    <message>
        <location filename="../../fenetre/DuelAtelier.cpp" line="32"/>
        <source>%1 s, tout niveau</source>
        <translation>%1 s, any level</translation>
    </message>
    <message>
        <location filename="../../fenetre/DuelAtelier.cpp" line="33"/>
        <source>%1 s, niveau %2</source>
        <translation>%1 s, level %2</translation>
    </message>
    <message>
        <location filename="../../fenetre/DuelAtelier.cpp" line="55"/>
        <source>Duel abandonné</source>
        <translation>Match left</translation>
    </message>
    <message>
        <location filename="../../fenetre/DuelAtelier.cpp" line="67"/>
        <source>L&apos;ordinateur s&apos;installe…</source>
        <translation>The computer gets ready…</translation>
    </message>
    <message>
        <location filename="../../fenetre/DuelAtelier.cpp" line="70"/>
        <source>L&apos;ordinateur réfléchit…</source>
        <translation>The computer is thinking…</translation>
    </message>
    <message>
        <location filename="../../fenetre/DuelAtelier.cpp" line="74"/>
        <source>L&apos;ordinateur a le compte !</source>
        <translation>The computer has it spot on!</translation>
    </message>
    <message>
        <location filename="../../fenetre/DuelAtelier.cpp" line="75"/>
        <source>L&apos;ordinateur a un compte à %1 près</source>
        <translation>The computer has a count %1 away</translation>
    </message>
</context>
<context>
    <name>GraphiqueCote</name>
    <message>
        <location filename="../../progres/GraphiqueCote.cpp" line="20"/>
        <location filename="../../progres/GraphiqueCote.cpp" line="25"/>
        <source>Cote au fil des parties</source>
        <translation>Rating over the games</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiqueCote.cpp" line="22"/>
        <source>Incertitude (95 %)</source>
        <translation>Uncertainty (95%)</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiqueCote.cpp" line="23"/>
        <source>Cote</source>
        <translation>Rating</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiqueCote.cpp" line="28"/>
        <source>Manches et duels notés, dans l&apos;ordre</source>
        <translation>Rated rounds and matches, in order</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiqueCote.cpp" line="73"/>
        <source>Cote : %1, à %2 près (95 %), après %3 manches et duels notés</source>
        <translation>Rating: %1, give or take %2 (95%), after %3 rated rounds and matches</translation>
    </message>
</context>
<context>
    <name>GraphiqueParJour</name>
    <message>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="91"/>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="107"/>
        <source>Manches</source>
        <translation>Rounds</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="98"/>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="127"/>
        <source>Manches et points par jour</source>
        <translation>Rounds and points by day</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="101"/>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="108"/>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="126"/>
        <source>Manches et points des %1 derniers jours</source>
        <translation>Rounds and points of the last %1 days</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="164"/>
        <source>Du %1 au %2 — manches : %3, points : %4, jours joués : %5 sur %6.</source>
        <translation>From %1 to %2 — rounds: %3, points: %4, days played: %5 of %6.</translation>
    </message>
</context>
<context>
    <name>GraphiqueParNiveau</name>
    <message>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="176"/>
        <source>Réussite</source>
        <translation>Success</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="176"/>
        <source>Temps moyen</source>
        <translation>Average time</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="182"/>
        <source>Réussite par niveau</source>
        <translation>Success by level</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="182"/>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="185"/>
        <source>Temps moyen par niveau</source>
        <translation>Average time by level</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="185"/>
        <source>Manches réussies par niveau</source>
        <translation>Rounds won by level</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="192"/>
        <source>% des manches du niveau</source>
        <translation>% of the level&apos;s rounds</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="192"/>
        <source>secondes</source>
        <translation>seconds</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="216"/>
        <source>%1 : aucune manche</source>
        <translation>%1: no round</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="218"/>
        <source>%1 : %2 % de réussite (manches : %3)</source>
        <translation>%1: %2% success (rounds: %3)</translation>
    </message>
    <message>
        <location filename="../../progres/GraphiquesStatistiques.cpp" line="223"/>
        <source>%1 : %2 s en moyenne (manches : %3)</source>
        <translation>%1: %2 s on average (rounds: %3)</translation>
    </message>
</context>
<context>
    <name>Historique</name>
    <message>
        <location filename="../../session/BaseHistorique.cpp" line="119"/>
        <source>le fichier ne peut pas être créé dans ce dossier</source>
        <translation>the file cannot be created in this folder</translation>
    </message>
    <message>
        <location filename="../../session/BaseHistorique.cpp" line="121"/>
        <source>l&apos;ancien fichier ne peut pas être remplacé</source>
        <translation>the old file cannot be replaced</translation>
    </message>
    <message>
        <location filename="../../session/BaseHistorique.cpp" line="123"/>
        <source>l&apos;écriture a échoué (le disque est peut-être plein)</source>
        <translation>writing failed (the disk may be full)</translation>
    </message>
    <message>
        <location filename="../../session/BaseHistorique.cpp" line="170"/>
        <source>la base de données est abîmée</source>
        <translation>the database is damaged</translation>
    </message>
    <message>
        <location filename="../../session/BaseHistorique.cpp" line="174"/>
        <source>ce n&apos;est pas une base de données SQLite</source>
        <translation>it is not an SQLite database</translation>
    </message>
    <message>
        <location filename="../../session/Historique.cpp" line="147"/>
        <location filename="../../session/Historique.cpp" line="263"/>
        <location filename="../../session/BaseHistorique.cpp" line="166"/>
        <location filename="../../session/MiseDeCoteHistorique.cpp" line="24"/>
        <source>un autre atelier ouvert l&apos;enregistre en ce moment</source>
        <translation>another open workshop is saving it right now</translation>
    </message>
    <message>
        <location filename="../../session/Historique.cpp" line="92"/>
        <location filename="../../session/Historique.cpp" line="208"/>
        <location filename="../../session/MiseDeCoteHistorique.cpp" line="62"/>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <location filename="../../session/MiseDeCoteHistorique.cpp" line="64"/>
        <source>le fichier ne peut pas être lu</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <location filename="../../session/MiseDeCoteHistorique.cpp" line="67"/>
        <source>plus de %1 Mo, bien plus qu&apos;un historique réel</source>
        <translation>over %1 MB, far more than a real history</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="75"/>
        <source>la partie %1 (%2)</source>
        <translation>game %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="78"/>
        <location filename="../../session/FichierHistorique.cpp" line="332"/>
        <source>la partie %1</source>
        <translation>game %1</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="333"/>
        <source>n&apos;est pas décrite comme une partie</source>
        <translation>is not written as a game</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="83"/>
        <source>n&apos;a pas de date lisible</source>
        <translation>has no readable date</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="91"/>
        <source>a une plaque qui n&apos;existe pas (%1)</source>
        <translation>has a plate that does not exist (%1)</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="87"/>
        <source>n&apos;a pas %1 plaques</source>
        <translation>does not have %1 plates</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="99"/>
        <source>a une règle de jeu inconnue (%1 plaques au lieu de %2 ou %3)</source>
        <translation>has an unknown game rule (%1 plates instead of %2 or %3)</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="107"/>
        <source>a un tirage impossible au jeu de %1 plaques : %2</source>
        <translation>has a draw the %1-plate game cannot give: %2</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="113"/>
        <source>n&apos;a pas de cible lisible</source>
        <translation>has no readable target</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="115"/>
        <source>a la cible %1, hors de %2 à %3</source>
        <translation>has the target %1, outside %2 to %3</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="122"/>
        <source>n&apos;a pas de réponse lisible</source>
        <translation>has no readable answer</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="128"/>
        <source>n&apos;a pas de nombre de points lisible</source>
        <translation>has no readable number of points</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="131"/>
        <source>a %1 points, plus que le maximum de %2</source>
        <translation>has %1 points, more than the maximum of %2</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="135"/>
        <source>n&apos;a pas de temps de jeu lisible</source>
        <translation>has no readable time used</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="141"/>
        <source>n&apos;a pas de nombre d&apos;indices lisible</source>
        <translation>has no readable number of hints</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="143"/>
        <source>a %1 indices, plus que le maximum de %2</source>
        <translation>has %1 hints, more than the maximum of %2</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="149"/>
        <source>n&apos;a pas de valeur atteinte lisible</source>
        <translation>has no readable value reached</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="151"/>
        <source>n&apos;a pas de durée lisible</source>
        <translation>has no readable length</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="154"/>
        <source>n&apos;a pas de niveau lisible</source>
        <translation>has no readable level</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="156"/>
        <source>a le niveau %1, hors de %2 à %3</source>
        <translation>has the level %1, outside %2 to %3</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="162"/>
        <source>n&apos;a pas de meilleur écart lisible</source>
        <translation>has no readable best difference</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="167"/>
        <source>n&apos;est pas une épreuve lisible d&apos;un défi du jour</source>
        <translation>is no readable puzzle of a daily challenge</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="175"/>
        <source>n&apos;est pas une épreuve lisible d&apos;une série</source>
        <translation>is not a readable puzzle of a series</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="188"/>
        <source>n&apos;est pas une manche lisible d&apos;un duel</source>
        <translation>is not a readable round of a match</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="198"/>
        <source>n&apos;a pas d&apos;identifiant lisible</source>
        <translation>has no readable id</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="296"/>
        <source>le fichier est vide</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="298"/>
        <source>le fichier est incomplet : il s&apos;arrête au milieu, sans doute coupé pendant qu&apos;il était écrit</source>
        <translation>the file is incomplete: it stops in the middle, probably cut short while it was being written</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="304"/>
        <source>le fichier est abîmé : il n&apos;est plus lisible vers l&apos;octet %1</source>
        <translation>the file is damaged: it cannot be read past about byte %1</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="314"/>
        <location filename="../../session/BaseHistorique.cpp" line="244"/>
        <source>ce n&apos;est pas un historique de parties</source>
        <translation>it is not a history of games</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="317"/>
        <location filename="../../session/BaseHistorique.cpp" line="247"/>
        <source>il vient d&apos;une version plus récente de l&apos;atelier (format %1)</source>
        <translation>it comes from a newer version of the workshop (format %1)</translation>
    </message>
    <message>
        <location filename="../../session/FichierHistorique.cpp" line="320"/>
        <location filename="../../session/BaseHistorique.cpp" line="250"/>
        <source>format inconnu</source>
        <translation>unknown format</translation>
    </message>
    <message>
        <location filename="../../session/MiseDeCoteHistorique.cpp" line="169"/>
        <location filename="../../session/MiseDeCoteHistorique.cpp" line="215"/>
        <location filename="../../session/MiseDeCoteHistorique.cpp" line="237"/>
        <source>le système refuse de le renommer</source>
        <translation>the system refuses to rename it</translation>
    </message>
    <message>
        <location filename="../../session/Historique.cpp" line="203"/>
        <source>le dossier ne peut pas être créé</source>
        <translation>the folder cannot be created</translation>
    </message>
</context>
<context>
    <name>ModeleParties</name>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="14"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="25"/>
        <source>%1 — jeu de %2 plaques</source>
        <translation>%1 — %2-plate game</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="28"/>
        <source>Tirage : %1 — cible : %2</source>
        <translation>Draw: %1 — target: %2</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="31"/>
        <source>Temps : %1 sur %2</source>
        <translation>Time: %1 of %2</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="33"/>
        <source>Temps : %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="34"/>
        <source>Points : %1 — indices : %2 — valeur atteinte : %3</source>
        <translation>Points: %1 — hints: %2 — value reached: %3</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="40"/>
        <source>Niveau : %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="42"/>
        <source>Code : %1</source>
        <translation>Code: %1</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="44"/>
        <source>Défi du %1, épreuve %2</source>
        <translation>Daily challenge for %1, puzzle %2</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="50"/>
        <source>Duel contre %1 — valeur de l&apos;ordinateur : %2</source>
        <translation>Match against %1 — the computer&apos;s value: %2</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="128"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="130"/>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="132"/>
        <source>Temps</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="134"/>
        <source>Indices</source>
        <translation>Hints</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="136"/>
        <source>Valeur</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="138"/>
        <source>Cible</source>
        <translation>Target</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="140"/>
        <source>Tirage</source>
        <translation>Draw</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="142"/>
        <source>Réponse</source>
        <translation>Answer</translation>
    </message>
    <message>
        <location filename="../../progres/ModeleHistorique.cpp" line="144"/>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
</context>
<context>
    <name>OngletStatistiques</name>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="21"/>
        <source>aucune</source>
        <translation>none</translation>
    </message>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="22"/>
        <source>1 jour</source>
        <translation>1 day</translation>
    </message>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="23"/>
        <source>%1 jours</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="41"/>
        <source>Aucune manche chronométrée jouée pour l&apos;instant. Les statistiques apparaîtront ici après la première.</source>
        <translation>No timed round played yet. The statistics will show here after the first one.</translation>
    </message>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="51"/>
        <source>Une série compte les jours consécutifs où au moins une manche a été jouée. Celle en cours tient tant qu&apos;une manche a été jouée aujourd&apos;hui ou hier.</source>
        <translation>A streak counts the consecutive days on which at least one round was played. The current one holds as long as a round was played today or yesterday.</translation>
    </message>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="58"/>
        <source>Duels gagnés et perdus par force</source>
        <translation>Matches won and lost by strength</translation>
    </message>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="121"/>
        <source>Série en cours : %1, aujourd&apos;hui compris</source>
        <translation>Current streak: %1, today included</translation>
    </message>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="123"/>
        <source>Série en cours : %1, jusqu&apos;à hier — une manche aujourd&apos;hui la prolonge</source>
        <translation>Current streak: %1, up to yesterday — a round today extends it</translation>
    </message>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="125"/>
        <source>Série en cours : aucune — une manche aujourd&apos;hui en commence une</source>
        <translation>Current streak: none — a round today starts one</translation>
    </message>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="126"/>
        <source>Meilleure série : %1</source>
        <translation>Best streak: %1</translation>
    </message>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="127"/>
        <source>Manches jouées : %1</source>
        <translation>Rounds played: %1</translation>
    </message>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="128"/>
        <source>Points au total : %1</source>
        <translation>Total points: %1</translation>
    </message>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="137"/>
        <source>Manches dont le niveau n&apos;est pas connu, laissées hors des chiffres par niveau : %1.</source>
        <translation>Rounds whose level is not known, left out of the figures by level: %1.</translation>
    </message>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="146"/>
        <source>%1 : gagnés %2, perdus %3</source>
        <translation>%1: won %2, lost %3</translation>
    </message>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="151"/>
        <source>Duels contre l&apos;ordinateur — %1</source>
        <translation>Matches against the computer — %1</translation>
    </message>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="157"/>
        <source>Cote : pas encore de manche notée (il faut le niveau du problème)</source>
        <translation>Rating: no rated round yet (the puzzle&apos;s level is needed)</translation>
    </message>
    <message>
        <location filename="../../progres/OngletStatistiques.cpp" line="158"/>
        <source>Cote : %1, à %2 près (95 %) — Glicko-2, à partir de 1 500</source>
        <translation>Rating: %1, give or take %2 (95%) — Glicko-2, from 1,500</translation>
    </message>
</context>
<context>
    <name>PanneauHistorique</name>
    <message>
        <location filename="../../progres/PanneauHistorique.cpp" line="12"/>
        <source>Historique</source>
        <translation>History</translation>
    </message>
    <message>
        <location filename="../../progres/PanneauHistorique.cpp" line="18"/>
        <source>Historique des parties</source>
        <translation>History of games</translation>
    </message>
    <message>
        <location filename="../../progres/PanneauHistorique.cpp" line="20"/>
        <source>His&amp;torique des parties :</source>
        <translation>Hist&amp;ory of games:</translation>
    </message>
    <message>
        <location filename="../../progres/PanneauHistorique.cpp" line="32"/>
        <source>Meilleur score et moyenne</source>
        <translation>Best score and average</translation>
    </message>
    <message>
        <location filename="../../progres/PanneauHistorique.cpp" line="47"/>
        <source>les parties de cette session sont gardées en mémoire et l&apos;enregistrement sera retenté après chaque partie.</source>
        <translation>the games of this session are kept in memory and saving will be tried again after each game.</translation>
    </message>
    <message>
        <location filename="../../progres/PanneauHistorique.cpp" line="57"/>
        <source>L&apos;historique « %1 » était illisible (%2). Il a été mis de côté sous le nom « %3 » ; la partie complète d&apos;avant la coupure est gardée dans un nouvel historique.</source>
        <translation>The history &quot;%1&quot; could not be read (%2). It was set aside as &quot;%3&quot;; the complete game before the cut is kept in a new history.</translation>
    </message>
    <message>
        <location filename="../../progres/PanneauHistorique.cpp" line="61"/>
        <source>L&apos;historique « %2 » était illisible (%3). Il a été mis de côté sous le nom « %4 » ; les %1 parties complètes d&apos;avant la coupure sont gardées dans un nouvel historique.</source>
        <translation>The history &quot;%2&quot; could not be read (%3). It was set aside as &quot;%4&quot;; the %1 complete games before the cut are kept in a new history.</translation>
    </message>
    <message>
        <location filename="../../progres/PanneauHistorique.cpp" line="67"/>
        <source>L&apos;historique « %1 » est illisible (%2) et n&apos;a pas pu être mis de côté (%3). Il reste tel quel ; %4</source>
        <translation>The history &quot;%1&quot; cannot be read (%2) and could not be set aside (%3). It is left as it is; %4</translation>
    </message>
    <message>
        <location filename="../../progres/PanneauHistorique.cpp" line="75"/>
        <source>Une partie de l&apos;historique « %1 » est illisible : %2. Elle a été mise de côté dans « %3 » ; les autres sont gardées.</source>
        <translation>A game of the history &quot;%1&quot; cannot be read: %2. It was set aside in &quot;%3&quot;; the others are kept.</translation>
    </message>
    <message>
        <location filename="../../progres/PanneauHistorique.cpp" line="78"/>
        <source>%1 parties de l&apos;historique « %2 » sont illisibles : %3. Elles ont été mises de côté dans « %4 » ; les autres sont gardées.</source>
        <translation>%1 games of the history &quot;%2&quot; cannot be read: %3. They were set aside in &quot;%4&quot;; the others are kept.</translation>
    </message>
    <message>
        <location filename="../../progres/PanneauHistorique.cpp" line="84"/>
        <source>Une partie de l&apos;historique « %1 » est illisible : %2. Elle n&apos;a pas pu être mise de côté (%3) : le fichier reste tel quel ; %4</source>
        <translation>A game of the history &quot;%1&quot; cannot be read: %2. It could not be set aside (%3): the file is left as it is; %4</translation>
    </message>
    <message>
        <location filename="../../progres/PanneauHistorique.cpp" line="88"/>
        <source>%1 parties de l&apos;historique « %2 » sont illisibles : %3. Elles n&apos;ont pas pu être mises de côté (%4) : le fichier reste tel quel ; %5</source>
        <translation>%1 games of the history &quot;%2&quot; cannot be read: %3. They could not be set aside (%4): the file is left as it is; %5</translation>
    </message>
    <message>
        <location filename="../../progres/PanneauHistorique.cpp" line="95"/>
        <source>L&apos;historique n&apos;a pas pu être enregistré dans « %1 » : %2. Les parties non enregistrées restent en mémoire et le seront avec la prochaine. La partie continue.</source>
        <translation>The history could not be saved in &quot;%1&quot;: %2. The games not saved stay in memory and will be saved with the next one. The game goes on.</translation>
    </message>
    <message>
        <location filename="../../progres/PanneauHistorique.cpp" line="54"/>
        <source>L&apos;historique « %1 » était illisible (%2). Il a été mis de côté sous le nom « %3 » et un nouvel historique commence.</source>
        <translation>The history &quot;%1&quot; could not be read (%2). It was set aside as &quot;%3&quot; and a new history begins.</translation>
    </message>
    <message>
        <location filename="../../progres/PanneauHistorique.cpp" line="111"/>
        <source>Parties : %1 — meilleur score : %2 — moyenne : %3</source>
        <translation>Games: %1 — best score: %2 — average: %3</translation>
    </message>
</context>
<context>
    <name>Plateau</name>
    <message>
        <location filename="../../plateau/Plateau.cpp" line="95"/>
        <source>Plateau de jeu</source>
        <translation>Game board</translation>
    </message>
    <message>
        <location filename="../../plateau/Plateau.cpp" line="96"/>
        <source>Chiffres 1 à %1, ou flèches puis Espace : choisir un nombre. + - * / : choisir l&apos;opération. Retour arrière : annuler l&apos;étape. Échap : lâcher le choix.</source>
        <translation>Digits 1 to %1, or arrows then Space: choose a number. + - * /: choose the operation. Backspace: undo the step. Escape: let go of the choice.</translation>
    </message>
    <message>
        <location filename="../../plateau/Plateau.cpp" line="132"/>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <location filename="../../plateau/Plateau.cpp" line="132"/>
        <source>moins</source>
        <translation>minus</translation>
    </message>
    <message>
        <location filename="../../plateau/Plateau.cpp" line="132"/>
        <source>multiplié par</source>
        <translation>times</translation>
    </message>
    <message>
        <location filename="../../plateau/Plateau.cpp" line="132"/>
        <source>divisé par</source>
        <translation>divided by</translation>
    </message>
    <message>
        <location filename="../../plateau/Plateau.cpp" line="142"/>
        <source>Annuler l&apos;étape</source>
        <translation>Undo the step</translation>
    </message>
    <message>
        <location filename="../../plateau/Plateau.cpp" line="143"/>
        <source>Refaire l&apos;étape</source>
        <translation>Redo the step</translation>
    </message>
    <message>
        <location filename="../../plateau/Plateau.cpp" line="144"/>
        <source>Recommencer</source>
        <translation>Start again</translation>
    </message>
    <message>
        <location filename="../../plateau/Plateau.cpp" line="159"/>
        <source>Pause : le tirage reste caché jusqu&apos;à la reprise.</source>
        <translation>Paused: the draw stays hidden until you resume.</translation>
    </message>
    <message>
        <location filename="../../plateau/Plateau.cpp" line="196"/>
        <source>Cible %1</source>
        <translation>Target %1</translation>
    </message>
    <message>
        <location filename="../../plateau/Plateau.cpp" line="367"/>
        <source>Choisissez d&apos;abord un nombre.</source>
        <translation>Choose a number first.</translation>
    </message>
    <message>
        <location filename="../../plateau/Plateau.cpp" line="420"/>
        <source>Résultat %1, de %2</source>
        <translation>Result %1, from %2</translation>
    </message>
    <message>
        <location filename="../../plateau/Plateau.cpp" line="421"/>
        <source>Plaque %1</source>
        <translation>Plate %1</translation>
    </message>
    <message>
        <location filename="../../plateau/Plateau.cpp" line="491"/>
        <source>%1 choisi : choisissez une opération.</source>
        <translation>%1 chosen: choose an operation.</translation>
    </message>
    <message>
        <location filename="../../plateau/Plateau.cpp" line="492"/>
        <source>%1 %2 … : choisissez le second nombre.</source>
        <translation>%1 %2 …: choose the second number.</translation>
    </message>
</context>
<context>
    <name>ResultatsDefi</name>
    <message>
        <location filename="../../session/ResultatsDefi.cpp" line="46"/>
        <source>Calcivore — défi du %1</source>
        <translation>Calcivore — daily challenge, %1</translation>
    </message>
</context>
<context>
    <name>ResultatsSerie</name>
    <message>
        <location filename="../../session/ResultatsSerie.cpp" line="17"/>
        <source>Épreuve %1 (%2) : pas jouée</source>
        <translation>Puzzle %1 (%2): not played</translation>
    </message>
    <message>
        <location filename="../../session/ResultatsSerie.cpp" line="22"/>
        <source>Épreuve %1 (%2) : %3 en %4 s</source>
        <translation>Puzzle %1 (%2): %3 in %4 s</translation>
    </message>
    <message>
        <location filename="../../session/ResultatsSerie.cpp" line="27"/>
        <source>Total : %1 sur %2 en %3 s</source>
        <translation>Total: %1 out of %2 in %3 s</translation>
    </message>
    <message>
        <location filename="../../session/ResultatsSerie.cpp" line="68"/>
        <source>Calcivore — série %1</source>
        <translation>Calcivore — series %1</translation>
    </message>
</context>
<context>
    <name>TextesVerdict</name>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="12"/>
        <source>Meilleur possible : calcul en cours…</source>
        <translation>Best possible: working it out…</translation>
    </message>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="19"/>
        <source>Meilleur possible : caché, jusqu&apos;à ce que le problème soit joué ou étudié.</source>
        <translation>Best possible: hidden until the puzzle is played or studied.</translation>
    </message>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="24"/>
        <source>Aucun code à copier : ce tirage n&apos;est pas un problème du jeu. %1</source>
        <translation>No code to copy: this draw is not a puzzle of the game. %1</translation>
    </message>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="30"/>
        <source>Le code du problème se copie une fois la manche finie.</source>
        <translation>The puzzle&apos;s code can be copied once the round is over.</translation>
    </message>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="51"/>
        <source>Indices : %1 (coût : %2)</source>
        <translation>Hints: %1 (cost: %2)</translation>
    </message>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="52"/>
        <source>Points de la manche : %1</source>
        <translation>Round points: %1</translation>
    </message>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="53"/>
        <source>Temps : %1 s</source>
        <translation>Time: %1 s</translation>
    </message>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="62"/>
        <source>Indice en préparation…</source>
        <translation>Hint on its way…</translation>
    </message>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="68"/>
        <source>Un compte exact existe.</source>
        <translation>The target can be reached exactly.</translation>
    </message>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="69"/>
        <source>Pas de compte exact : au mieux à %1 près.</source>
        <translation>The target cannot be reached exactly: at best within %1.</translation>
    </message>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="72"/>
        <source>La solution la plus simple utilise %1 plaques.</source>
        <translation>The simplest solution uses %1 plates.</translation>
    </message>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="73"/>
        <source>La solution la plus simple utilise 1 plaque.</source>
        <translation>The simplest solution uses 1 plate.</translation>
    </message>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="76"/>
        <source>Une plaque seule est déjà la meilleure valeur.</source>
        <translation>One plate alone is already the best value.</translation>
    </message>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="77"/>
        <source>Première étape : %1</source>
        <translation>First step: %1</translation>
    </message>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="80"/>
        <source>Coût des indices : %1 sur 10</source>
        <translation>Hints cost: %1 out of 10</translation>
    </message>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="98"/>
        <source>La manche continue : corrigez le calcul ou validez-en un autre.</source>
        <translation>The round goes on: correct the calculation or submit another one.</translation>
    </message>
    <message>
        <location filename="../../textes/TextesVerdict.cpp" line="104"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../../textes/TextesVerdict.cpp" line="111"/>
        <source>%n points</source>
        <comment>2 ou plus</comment>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../textes/TextesVerdict.cpp" line="111"/>
        <source>%n point</source>
        <comment>0 ou 1</comment>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VueCible</name>
    <message>
        <location filename="../../plateau/VueTuile.cpp" line="201"/>
        <source>Cible</source>
        <translation>Target</translation>
    </message>
</context>
<context>
    <name>ZoneManche</name>
    <message>
        <location filename="../../plateau/ZoneManche.cpp" line="26"/>
        <source>Temps restant, en secondes</source>
        <translation>Time left, in seconds</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneManche.cpp" line="31"/>
        <source>Temps restant</source>
        <translation>Time left</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneManche.cpp" line="16"/>
        <location filename="../../plateau/ZoneManche.cpp" line="45"/>
        <source>Indices</source>
        <translation>Hints</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneManche.cpp" line="38"/>
        <source>L&apos;ordinateur</source>
        <translation>The computer</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneManche.cpp" line="78"/>
        <source>Dernières secondes</source>
        <translation>Last seconds</translation>
    </message>
</context>
<context>
    <name>ZoneReponse</name>
    <message>
        <location filename="../../plateau/ZoneReponse.cpp" line="17"/>
        <source>Votre calc&amp;ul</source>
        <translation>Your calc&amp;ulation</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneReponse.cpp" line="23"/>
        <source>Votre calcul</source>
        <translation>Your calculation</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneReponse.cpp" line="24"/>
        <source>Cliquez les plaques et les opérations, ou écrivez une étape par ligne, comme « 75 * 6 = 450 », ou une expression avec parenthèses. Ctrl+Entrée valide.</source>
        <translation>Click the plates and the operations, or write one step a line, such as &quot;75 * 6 = 450&quot;, or an expression with brackets. Ctrl+Enter submits.</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneReponse.cpp" line="35"/>
        <source>&amp;Valider (Ctrl+Entrée)</source>
        <translation>Su&amp;bmit (Ctrl+Enter)</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneReponse.cpp" line="35"/>
        <source>Valider</source>
        <translation>Submit</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneReponse.cpp" line="41"/>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
</context>
<context>
    <name>ZoneTirage</name>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="23"/>
        <source>Tirage</source>
        <translation>Draw</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="39"/>
        <source>Plaque %1</source>
        <translation>Plate %1</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="47"/>
        <source>Pla&amp;ques :</source>
        <translation>&amp;Plates:</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="53"/>
        <source>Cible</source>
        <translation>Target</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="56"/>
        <source>Ci&amp;ble :</source>
        <translation>T&amp;arget:</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="61"/>
        <source>Règle du jeu</source>
        <translation>Game rule</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="68"/>
        <source>Rè&amp;gle :</source>
        <translation>Ru&amp;le:</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="73"/>
        <source>Nombre de grandes plaques du tirage au hasard</source>
        <translation>Number of large plates in a random draw</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="74"/>
        <source>au hasard</source>
        <translation>any</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="77"/>
        <source>Gra&amp;ndes plaques :</source>
        <translation>La&amp;rge plates:</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="81"/>
        <source>Tirage au hasard</source>
        <translation>Random draw</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="83"/>
        <source>Tirage du jour</source>
        <translation>Draw of the day</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="94"/>
        <source>Copier le code</source>
        <translation>Copy the code</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="96"/>
        <source>Coller un code</source>
        <translation>Paste a code</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="91"/>
        <source>Code :</source>
        <translation>Code:</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="114"/>
        <source>Pas de code : tirage impossible</source>
        <translation>No code: impossible draw</translation>
    </message>
    <message>
        <location filename="../../plateau/ZoneTirage.cpp" line="115"/>
        <source>Code du problème : %1</source>
        <translation>Puzzle code: %1</translation>
    </message>
</context>
<context>
    <name>jeu</name>
    <message>
        <location filename="../../../jeu/Textes.h" line="51"/>
        <source>Calcul accepté</source>
        <translation>Calculation accepted</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="52"/>
        <source>Calcul refusé</source>
        <translation>Calculation refused</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="53"/>
        <source>Valeur atteinte : %1</source>
        <translation>Value reached: %1</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="54"/>
        <source>Écart : %1</source>
        <translation>Distance: %1</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="55"/>
        <source>Points : %1</source>
        <translation>Points: %1</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="59"/>
        <source>Meilleur possible : compte exact avec 1 plaque</source>
        <translation>Best possible: exact, with 1 plate</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="61"/>
        <source>Meilleur possible : compte exact avec %1 plaques</source>
        <translation>Best possible: exact, with %1 plates</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="63"/>
        <source>Meilleur possible : à %1 près avec 1 plaque</source>
        <translation>Best possible: within %1 with 1 plate</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="65"/>
        <source>Meilleur possible : à %1 près avec %2 plaques</source>
        <translation>Best possible: within %1 with %2 plates</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="68"/>
        <source>Ligne %1 : %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="69"/>
        <source>Aucun calcul n&apos;est écrit.</source>
        <translation>No calculation yet.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="71"/>
        <source>Le calcul est trop long : %1 octets au plus.</source>
        <translation>The calculation is too long: %1 bytes at most.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="73"/>
        <source>plus de %1 parenthèses ouvertes à la fois.</source>
        <translation>more than %1 parentheses open at once.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="75"/>
        <source>un nombre ou une parenthèse ouvrante est attendu</source>
        <translation>a number or an opening parenthesis is expected</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="76"/>
        <source>une opération est attendue</source>
        <translation>an operation is expected</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="78"/>
        <source>une parenthèse fermante est attendue</source>
        <translation>a closing parenthesis is expected</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="80"/>
        <source>la ligne devrait s&apos;arrêter après le résultat</source>
        <translation>the line should end after the result</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="81"/>
        <source>%1 en fin de ligne.</source>
        <translation>%1 at the end of the line.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="82"/>
        <source>%1 au lieu de « %2 ».</source>
        <translation>%1 instead of &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="83"/>
        <source>%1 n&apos;est ni une plaque du tirage ni le résultat d&apos;une ligne précédente.</source>
        <translation>%1 is neither a plate of the draw nor the result of an earlier line.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="86"/>
        <source>la plaque %1 est déjà utilisée.</source>
        <translation>the plate %1 is already used.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="88"/>
        <source>le résultat %1 est déjà utilisé.</source>
        <translation>the result %1 is already used.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="90"/>
        <source>%1 ne donne pas un entier positif.</source>
        <translation>%1 does not give a positive integer.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="91"/>
        <source>%1 ne tombe pas juste.</source>
        <translation>%1 does not divide exactly.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="96"/>
        <source>%1 se calcule %2 = %3, qui ne donne pas un entier positif.</source>
        <translation>%1 is worked out as %2 = %3, which does not give a positive integer.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="98"/>
        <source>%1 se calcule %2 = %3, qui ne tombe pas juste.</source>
        <translation>%1 is worked out as %2 = %3, which does not divide exactly.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="100"/>
        <source>%1 revient à %2, qui ne donne pas un entier positif.</source>
        <translation>%1 comes to %2, which does not give a positive integer.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="102"/>
        <source>%1 revient à %2, qui ne tombe pas juste.</source>
        <translation>%1 comes to %2, which does not divide exactly.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="104"/>
        <source>le résultat écrit, %1, est faux : le calcul donne %2.</source>
        <translation>the result written, %1, is wrong: the calculation gives %2.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="107"/>
        <source>« %1 » n&apos;est pas un code : un code ne s&apos;écrit qu&apos;en chiffres et en lettres, sauf U.</source>
        <translation>&quot;%1&quot; is not a code: a code is written in digits and letters only, except U.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="110"/>
        <source>« %1 » n&apos;est pas un code : un code a %2 caractères.</source>
        <translation>&quot;%1&quot; is not a code: a code has %2 characters.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="111"/>
        <source>Le code « %1 » ne se vérifie pas : un caractère est mal recopié ou deux sont inversés.</source>
        <translation>The code &quot;%1&quot; does not check: a character is miscopied or two are swapped.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="114"/>
        <source>Le code « %1 » ne désigne aucun tirage permis.</source>
        <translation>The code &quot;%1&quot; names no draw the rules allow.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="116"/>
        <source>Le code « %1 » ne désigne aucune série.</source>
        <translation>The code &quot;%1&quot; names no series.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="119"/>
        <source>:</source>
        <extracomment>The division sign in a written calculation, &quot;100 : 4 = 25&quot;: the reader&apos;s own sign.</extracomment>
        <translation>/</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="125"/>
        <source>Tirage impossible : %1 n&apos;est pas une plaque du jeu.</source>
        <translation>Impossible draw: %1 is not a plate of the game.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="126"/>
        <source>Tirage impossible : %1 plaques %2, le jeu à %3 plaques n&apos;en a qu&apos;une seule.</source>
        <translation>Impossible draw: %1 %2 plates, the %3-plate game has only one.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="128"/>
        <source>Tirage impossible : %1 plaques %2, le jeu à %3 plaques n&apos;en a que %4.</source>
        <translation>Impossible draw: %1 %2 plates, the %3-plate game has only %4.</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="132"/>
        <source>%1 plaques (%2 de chaque)</source>
        <translation>%1 plates (%2 of each)</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="134"/>
        <source>%1 plaques (une seule grande de chaque)</source>
        <translation>%1 plates (one of each large one)</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="139"/>
        <source>deux</source>
        <translation>two</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="139"/>
        <source>trois</source>
        <translation>three</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="139"/>
        <source>quatre</source>
        <translation>four</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="140"/>
        <source>cinq</source>
        <translation>five</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="140"/>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="140"/>
        <source>sept</source>
        <translation>seven</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="141"/>
        <source>huit</source>
        <translation>eight</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="141"/>
        <source>neuf</source>
        <translation>nine</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="141"/>
        <source>dix</source>
        <translation>ten</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="144"/>
        <source>Débutant</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="145"/>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="145"/>
        <source>Confirmé</source>
        <translation>Skilled</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="145"/>
        <source>Maître</source>
        <translation>Master</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="146"/>
        <source>Champion</source>
        <translation>Champion</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="150"/>
        <source>facile</source>
        <translation>easy</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="150"/>
        <source>abordable</source>
        <translation>fair</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="150"/>
        <source>moyen</source>
        <translation>medium</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="151"/>
        <source>difficile</source>
        <translation>hard</translation>
    </message>
    <message>
        <location filename="../../../jeu/Textes.h" line="151"/>
        <source>expert</source>
        <translation>expert</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="14"/>
        <source>Multiplier puis ajuster</source>
        <translation>Multiply then adjust</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="15"/>
        <source>Les centaines puis le reste</source>
        <translation>Hundreds then the rest</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="16"/>
        <source>Dépasser puis retrancher</source>
        <translation>Overshoot then take back</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="17"/>
        <source>Ajuster puis multiplier</source>
        <translation>Adjust then multiply</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="18"/>
        <source>Construire le multiplicateur</source>
        <translation>Build the multiplier</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="19"/>
        <source>Deux produits</source>
        <translation>Two products</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="20"/>
        <source>Diviser</source>
        <translation>Divide</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="24"/>
        <source>Cherchez un produit proche du compte, le plus souvent une grande plaque par une petite, puis ajoutez ou retirez les plaques qui restent pour combler l&apos;écart.</source>
        <translation>Look for a product close to the target, most often a large plate times a small one, then add or take away the plates left to close the gap.</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="27"/>
        <source>Faites d&apos;abord les centaines du compte (100 * 4, 75 + 25, 50 * 8), puis le reste, de 1 à 99, avec les plaques qui restent : deux petits calculs au lieu d&apos;un grand.</source>
        <translation>Make the target&apos;s hundreds first (100 * 4, 75 + 25, 50 * 8), then the rest, from 1 to 99, with the plates left: two small calculations instead of a large one.</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="30"/>
        <source>Quand aucun produit ne tombe juste en dessous du compte, visez au-dessus et retirez l&apos;excédent : retrancher 25 se fait aussi bien qu&apos;ajouter 7.</source>
        <translation>When no product falls just below the target, aim above it and take the excess away: subtracting 25 is as easy as adding 7.</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="33"/>
        <source>Quand le compte est un multiple d&apos;une petite plaque, divisez-le de tête par elle : il reste à faire le quotient, souvent une grande plaque à peine corrigée, puis à multiplier.</source>
        <translation>When the target is a multiple of a small plate, divide it by that plate in your head: what is left to make is the quotient, often a large plate barely corrected, and then to multiply.</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="37"/>
        <source>Le multiplicateur qu&apos;il faut n&apos;est pas toujours sur la table : faites-le avec de petites plaques (9 + 8 = 17, 3 + 1 = 4, 10 - 2 = 8), puis multipliez.</source>
        <translation>The multiplier you need is not always on the table: make it from small plates (9 + 8 = 17, 3 + 1 = 4, 10 - 2 = 8), then multiply.</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="40"/>
        <source>Un grand compte se coupe en deux produits que l&apos;on ajoute ou que l&apos;on retranche, chacun fait avec ses propres plaques.</source>
        <translation>A large target splits into two products, added or subtracted, each made with its own plates.</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="43"/>
        <source>Une division donne la plaque qui manque (100 : 4 = 25, 6 : 3 = 2), ou ramène un grand produit au compte.</source>
        <translation>A division gives the missing plate (100 / 4 = 25, 6 / 3 = 2), or brings a large product back to the target.</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="49"/>
        <source>Jusqu&apos;à %1, comme vous ; puis %2.</source>
        <translation>Up to %1, as you did; then %2.</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="50"/>
        <source>Jusqu&apos;à %1, comme vous.</source>
        <translation>Up to %1, as you did.</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="51"/>
        <source>Une voie : %1.</source>
        <translation>One way: %1.</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="52"/>
        <source>La plus simple : %1.</source>
        <translation>The simplest: %1.</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="54"/>
        <source>C&apos;est la solution la plus simple.</source>
        <translation>This is the simplest solution.</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="55"/>
        <source>Technique : %1.</source>
        <translation>Technique: %1.</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="56"/>
        <source>Techniques : %1.</source>
        <translation>Techniques: %1.</translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="58"/>
        <source> ; </source>
        <translation>; </translation>
    </message>
    <message>
        <location filename="../../../jeu/TextesTechniques.h" line="59"/>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
</TS>
