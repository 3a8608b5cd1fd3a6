<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>FenetreAtelier</name>
    <message>
        <location filename="../FenetreAtelier.cpp" line="71"/>
        <location filename="../FenetreAtelier.cpp" line="525"/>
        <source>Calcivore — Atelier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="125"/>
        <location filename="../FenetreAtelier.cpp" line="217"/>
        <source>Tirage au &amp;hasard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="126"/>
        <source>Tire six plaques et une cible, avec le nombre de grandes plaques choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="128"/>
        <location filename="../FenetreAtelier.cpp" line="218"/>
        <source>Tirage du &amp;jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="129"/>
        <source>Le même tirage pour tous à la date du jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="130"/>
        <source>Partie &amp;chronométrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="131"/>
        <source>Un tirage au hasard et un compte à rebours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="133"/>
        <location filename="../FenetreAtelier.cpp" line="240"/>
        <source>&amp;Vérifier ma réponse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="134"/>
        <source>Vérifie le calcul écrit et le compare au meilleur possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="136"/>
        <location filename="../FenetreAtelier.cpp" line="280"/>
        <source>&amp;Indice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="137"/>
        <source>Révèle un indice de plus ; chacun coûte des points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="138"/>
        <source>&amp;Copier le verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="139"/>
        <source>Copie le verdict dans le presse-papiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="140"/>
        <source>&amp;Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="140"/>
        <source>Ferme l&apos;atelier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="142"/>
        <source>À &amp;propos de l&apos;atelier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="143"/>
        <source>Les règles et l&apos;usage de l&apos;atelier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="144"/>
        <source>À propos de l&apos;atelier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="145"/>
        <source>&lt;h3&gt;Calcivore — Atelier&lt;/h3&gt;&lt;p&gt;Six plaques et une cible de 100 à 999 : atteignez la cible, ou approchez-la au plus près, avec + - × : sur des entiers positifs, chaque plaque servant une fois au plus.&lt;/p&gt;&lt;p&gt;Écrivez votre calcul une étape par ligne (« 75 * 6 = 450 », le résultat est facultatif ; Maj+Entrée passe à la ligne) ou en une expression avec parenthèses, puis Entrée pour le vérifier. Points : 10 pour le compte exact, 7 à 5 près, 5 à 10 près.&lt;/p&gt;&lt;p&gt;La partie chronométrée tire un jeu et lance un compte à rebours ; chaque indice coûte 1, puis 2, puis 3 points.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="156"/>
        <source>À propos de &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="156"/>
        <source>La version de Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="162"/>
        <source>&amp;Partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="166"/>
        <source>&amp;Réponse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="168"/>
        <source>&amp;Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="174"/>
        <source>Tirage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="180"/>
        <source>Plaque %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="186"/>
        <source>Pla&amp;ques :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="191"/>
        <source>Cible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="194"/>
        <source>&amp;Cible :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="199"/>
        <source>Règle du jeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="200"/>
        <source>28 plaques : deux de chaque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="201"/>
        <source>24 plaques : une seule de chaque grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="203"/>
        <source>Rè&amp;gle :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="208"/>
        <source>Nombre de grandes plaques du tirage au hasard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="209"/>
        <source>au hasard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="213"/>
        <source>Gra&amp;ndes plaques :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="217"/>
        <source>Tirage au hasard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="218"/>
        <source>Tirage du jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="227"/>
        <source>Ma réponse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="231"/>
        <source>Votre calcul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="232"/>
        <source>Une étape par ligne, comme « 75 * 6 = 450 » (Maj+Entrée pour aller à la ligne), ou une expression avec parenthèses. Entrée vérifie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="237"/>
        <source>Votre calc&amp;ul :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="240"/>
        <source>Vérifier ma réponse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="245"/>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="248"/>
        <source>V&amp;erdict :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="255"/>
        <location filename="../FenetreAtelier.cpp" line="264"/>
        <source>Partie chronométrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="259"/>
        <source>Durée d&apos;une partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="261"/>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="262"/>
        <source>&amp;Durée :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="264"/>
        <source>Partie chrono&amp;métrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="269"/>
        <source>Temps restant, en secondes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="274"/>
        <source>Temps restant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="280"/>
        <source>Indice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="284"/>
        <source>Indices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="290"/>
        <source>Score de la session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="299"/>
        <source>Historique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="303"/>
        <source>Historique des parties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="311"/>
        <source>His&amp;torique des parties :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="315"/>
        <source>Meilleur score et moyenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="385"/>
        <source>Nouveau tirage au hasard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="396"/>
        <source>Tirage du jour : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="460"/>
        <source>Partie chronométrée : %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="483"/>
        <source>L&apos;historique n&apos;a pas pu être enregistré dans « %1 » : %2. La partie continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="486"/>
        <source>Partie terminée : %1 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="510"/>
        <source>L&apos;historique « %1 » était illisible (%2). Il a été mis de côté sous le nom « %3 » et un nouvel historique commence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="514"/>
        <source>L&apos;historique « %1 » est illisible (%2) et n&apos;a pas pu être mis de côté (%3). Il reste tel quel : les parties de cette session ne seront pas enregistrées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="536"/>
        <source>Meilleur possible : calcul en cours…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="539"/>
        <source>Meilleur possible : compte exact avec %1 plaques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="540"/>
        <source>Meilleur possible : compte exact avec 1 plaque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="542"/>
        <source>Meilleur possible : à %1 près avec %2 plaques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="543"/>
        <source>Meilleur possible : à %1 près avec 1 plaque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="555"/>
        <source>Aucun calcul n&apos;est écrit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="557"/>
        <source>Le calcul est trop long : %1 octets au plus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="559"/>
        <source>plus de %1 parenthèses ouvertes à la fois.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="562"/>
        <source>un nombre ou une parenthèse ouvrante est attendu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="563"/>
        <source>une opération est attendue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="563"/>
        <source>une parenthèse fermante est attendue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="564"/>
        <source>la ligne devrait s&apos;arrêter après le résultat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="567"/>
        <source>%1 en fin de ligne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="568"/>
        <source>%1 au lieu de « %2 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="572"/>
        <source>%1 n&apos;est ni une plaque du tirage ni le résultat d&apos;une ligne précédente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="576"/>
        <source>la plaque %1 est déjà utilisée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="579"/>
        <source>le résultat %1 est déjà utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="582"/>
        <source>%1 ne donne pas un entier positif.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="585"/>
        <source>%1 ne tombe pas juste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="588"/>
        <source>le résultat écrit, %1, est faux : le calcul donne %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="593"/>
        <source>Ligne %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="600"/>
        <source>Tirage impossible : chaque plaque figure deux fois au plus parmi les 28, et une seule fois pour 25, 50, 75 et 100 parmi les 24.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="607"/>
        <source>Calcul accepté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="607"/>
        <source>Valeur atteinte : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="608"/>
        <source>Écart : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="610"/>
        <source>Calcul refusé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="611"/>
        <source>Points : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="613"/>
        <source>Indices : %1 (coût : %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="616"/>
        <source>Points de la manche : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="617"/>
        <source>Temps : %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="623"/>
        <source>La solution la plus simple :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="637"/>
        <source>Indice en préparation…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="643"/>
        <source>Un compte exact existe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="644"/>
        <source>Pas de compte exact : au mieux à %1 près.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="647"/>
        <source>La solution la plus simple utilise %1 plaques.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="648"/>
        <source>La solution la plus simple utilise 1 plaque.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="651"/>
        <source>Une plaque seule est déjà la meilleure valeur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="652"/>
        <source>Première étape : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="655"/>
        <source>Coût des indices : %1 sur 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="662"/>
        <source>Score de la session : %1 (parties : %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../FenetreAtelier.cpp" line="663"/>
        <source>Parties : %1 — meilleur score : %2 — moyenne : %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Historique</name>
    <message>
        <location filename="../Historique.cpp" line="92"/>
        <source>format inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../Historique.cpp" line="97"/>
        <source>partie %1 invalide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../Historique.cpp" line="141"/>
        <source>le dossier ne peut pas être créé</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModeleHistorique</name>
    <message>
        <location filename="../Historique.cpp" line="212"/>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../Historique.cpp" line="222"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../Historique.cpp" line="224"/>
        <source>Tirage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../Historique.cpp" line="226"/>
        <source>Cible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../Historique.cpp" line="228"/>
        <source>Réponse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../Historique.cpp" line="230"/>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../Historique.cpp" line="232"/>
        <source>Temps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
