<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>DialogueGenerer</name>
    <message>
        <source>&amp;Une seule solution distincte</source>
        <translation>&amp;Exactly one distinct solution</translation>
    </message>
    <message>
        <source>&amp;Peu importe</source>
        <translation>&amp;Any</translation>
    </message>
    <message>
        <source>Compte exact qui prend les &amp;%1 plaques</source>
        <translation>Exact, using all &amp;%1 plates</translation>
    </message>
    <message>
        <source>Pas de compte exact, é&amp;cart au plus :</source>
        <translation>Not exact, differen&amp;ce at most:</translation>
    </message>
    <message>
        <source>&amp;Nouvelle graine</source>
        <translation>&amp;New seed</translation>
    </message>
    <message>
        <source>&amp;Générer</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>A&amp;rrêter</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Générer un problème</source>
        <translation>Set a problem</translation>
    </message>
    <message>
        <source>Écart au plus</source>
        <translation>Difference at most</translation>
    </message>
    <message>
        <source>Peu importe</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>Grandes plaques</source>
        <translation>Large plates</translation>
    </message>
    <message>
        <source>Jeu</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>tirée au hasard</source>
        <translation>drawn at random</translation>
    </message>
    <message>
        <source>Graine</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Problème généré</source>
        <translation>Problem set</translation>
    </message>
    <message>
        <source>U&amp;tiliser ce problème</source>
        <translation>&amp;Use this problem</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>Compte :</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Gran&amp;des plaques (%1) :</source>
        <translation>&amp;Large plates (%1):</translation>
    </message>
    <message>
        <source>&amp;Jeu :</source>
        <translation>Ga&amp;me:</translation>
    </message>
    <message>
        <source>Gr&amp;aine :</source>
        <translation>See&amp;d:</translation>
    </message>
    <message>
        <source>La graine doit être un entier de 0 à 18446744073709551615.</source>
        <translation>The seed must be a whole number from 0 to 18446744073709551615.</translation>
    </message>
    <message>
        <source>Recherche d&apos;un problème…</source>
        <translation>Looking for a problem…</translation>
    </message>
    <message>
        <source>Plaques : %1 — cible : %2 (graine %3)</source>
        <translation>Plates: %1 — target: %2 (seed %3)</translation>
    </message>
    <message>
        <source>Aucun problème n&apos;a ces propriétés : tous les tirages possibles (%1) ont été essayés.</source>
        <translation>No problem has these properties: every possible draw (%1) was tried.</translation>
    </message>
    <message>
        <source>Recherche arrêtée.</source>
        <translation>Search stopped.</translation>
    </message>
</context>
<context>
    <name>GraphiqueAtlas</name>
    <message>
        <source>L&apos;atlas n&apos;est pas encore calculé.</source>
        <translation>The atlas is not worked out yet.</translation>
    </message>
</context>
<context>
    <name>GraphiqueCibles</name>
    <message>
        <source>Tirages qui atteignent chaque cible (les dix plus difficiles en orange)</source>
        <translation>Draws that reach each target (the ten hardest in orange)</translation>
    </message>
    <message>
        <source>Cible, de %1 à %2</source>
        <translation>Target, from %1 to %2</translation>
    </message>
    <message>
        <source>Sur %1 tirages, la cible la plus difficile, %2, est atteinte par %3 tirages ; les dix plus difficiles sont %4.</source>
        <translation>Of %1 draws, %3 reach the hardest target, %2; the ten hardest are %4.</translation>
    </message>
</context>
<context>
    <name>GraphiqueRepartition</name>
    <message>
        <source>Tirages selon le nombre de cibles qu&apos;ils atteignent</source>
        <translation>Draws by the number of targets they reach</translation>
    </message>
    <message>
        <source>Cibles atteintes, par tranches de %1 ; la dernière barre : toutes les %2</source>
        <translation>Targets reached, in bands of %1; the last bar: all %2</translation>
    </message>
    <message>
        <source>Sur %1 tirages, %2 atteignent toutes les %6 cibles ; la tranche la plus nombreuse, de %3 à %4 cibles atteintes, compte %5 tirages.</source>
        <translation>Of %1 draws, %2 reach all %6 targets; the largest band, %3 to %4 targets reached, holds %5 draws.</translation>
    </message>
</context>
<context>
    <name>GrilleCarte</name>
    <message>
        <source>Carte du tirage</source>
        <translation>Map of the draw</translation>
    </message>
    <message>
        <source>Les cibles de %1 à %2, une ligne par centaine ; les flèches changent de cible, Entrée la choisit.</source>
        <translation>The targets from %1 to %2, one row per hundred; the arrow keys move between targets, Enter chooses one.</translation>
    </message>
    <message>
        <source>Calcul de la carte…</source>
        <translation>Working out the map…</translation>
    </message>
    <message>
        <source>Aucun tirage</source>
        <translation>No draw</translation>
    </message>
</context>
<context>
    <name>ModeleCarte</name>
    <message>
        <source>Cible %1</source>
        <translation>Target %1</translation>
    </message>
    <message>
        <source>Compte exact</source>
        <translation>Reached exactly</translation>
    </message>
    <message>
        <source>1 solution distincte</source>
        <translation>1 distinct solution</translation>
    </message>
    <message>
        <source>%1 solutions distinctes</source>
        <translation>%1 distinct solutions</translation>
    </message>
    <message>
        <source>Une plaque suffit</source>
        <translation>One plate is enough</translation>
    </message>
    <message>
        <source>Au moins %1 plaques</source>
        <translation>At least %1 plates</translation>
    </message>
    <message>
        <source>Pas de compte exact : différence = %1</source>
        <translation>Not reachable exactly: difference = %1</translation>
    </message>
</context>
<context>
    <name>ModeleSolutions</name>
    <message>
        <source>1 plaque</source>
        <translation>1 plate</translation>
    </message>
    <message>
        <source>%1 plaques</source>
        <translation>%1 plates</translation>
    </message>
    <message>
        <source>, coût %1</source>
        <translation>, cost %1</translation>
    </message>
    <message>
        <source>Solution %1 — %2</source>
        <translation>Solution %1 — %2</translation>
    </message>
    <message>
        <source>Solution %1 : %2</source>
        <translation>Solution %1: %2</translation>
    </message>
</context>
<context>
    <name>VueAtlas</name>
    <message>
        <source>Calculer l&apos;atla&amp;s</source>
        <translation>&amp;Work out the atlas</translation>
    </message>
    <message>
        <source>Ann&amp;uler</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>Jeu de l&apos;atlas</source>
        <translation>Game of the atlas</translation>
    </message>
    <message>
        <source>Calculer l&apos;atlas</source>
        <translation>Work out the atlas</translation>
    </message>
    <message>
        <source>Annuler le calcul de l&apos;atlas</source>
        <translation>Cancel the atlas</translation>
    </message>
    <message>
        <source>Avancement de l&apos;atlas</source>
        <translation>Progress of the atlas</translation>
    </message>
    <message>
        <source>%p % (%v tirages sur %m)</source>
        <translation>%p% (%v of %m draws)</translation>
    </message>
    <message>
        <source>L&apos;atlas de ce jeu n&apos;est pas encore calculé : « Calculer l&apos;atlas » examine tous les tirages, avec une barre d&apos;avancement.</source>
        <translation>The atlas of this game is not worked out yet: “Work out the atlas” examines every draw, with a progress bar.</translation>
    </message>
    <message>
        <source>Résumé de l&apos;atlas</source>
        <translation>Summary of the atlas</translation>
    </message>
    <message>
        <source>Tirages qui atteignent chaque cible</source>
        <translation>Draws that reach each target</translation>
    </message>
    <message>
        <source>Tirages selon le nombre de cibles atteintes</source>
        <translation>Draws by the number of targets reached</translation>
    </message>
    <message>
        <source>%1 (%2 tirages)</source>
        <translation>%1 (%2 draws)</translation>
    </message>
    <message>
        <source>Sur %1 tirages, %2 atteignent toutes les cibles de %3 à %4.</source>
        <translation>Of %1 draws, %2 reach every target from %3 to %4.</translation>
    </message>
    <message>
        <source>%1 % des couples (tirage, cible) ont un compte exact.</source>
        <translation>In %1 % of the (draw, target) pairs, the target can be reached exactly.</translation>
    </message>
    <message>
        <source>Les dix cibles les plus difficiles : %1.</source>
        <translation>The ten hardest targets: %1.</translation>
    </message>
    <message>
        <source>Calcul de l&apos;atlas en cours ; la fenêtre reste utilisable.</source>
        <translation>Working out the atlas; the window can still be used.</translation>
    </message>
    <message>
        <source>J&amp;eu :</source>
        <translation>Gam&amp;e:</translation>
    </message>
</context>
<context>
    <name>VueCarte</name>
    <message>
        <source>Tirage de la carte</source>
        <translation>Draw of the map</translation>
    </message>
    <message>
        <source>Cibles atteintes</source>
        <translation>Targets reached</translation>
    </message>
    <message>
        <source>Compte exact</source>
        <translation>Reached exactly</translation>
    </message>
    <message>
        <source>Écart de 1 à 5</source>
        <translation>Difference 1 to 5</translation>
    </message>
    <message>
        <source>Écart de 6 à 10</source>
        <translation>Difference 6 to 10</translation>
    </message>
    <message>
        <source>Écart de plus de 10</source>
        <translation>Difference over 10</translation>
    </message>
    <message>
        <source>Carte du tirage %1</source>
        <translation>Map of the draw %1</translation>
    </message>
    <message>
        <source>Carte du tirage</source>
        <translation>Map of the draw</translation>
    </message>
    <message>
        <source>Calcul de la carte…</source>
        <translation>Working out the map…</translation>
    </message>
    <message>
        <source>Ce tirage atteint %1 cible sur %2</source>
        <translation>This draw reaches %1 target of %2</translation>
    </message>
    <message>
        <source>Ce tirage atteint %1 cibles sur %2</source>
        <translation>This draw reaches %1 targets of %2</translation>
    </message>
</context>
<context>
    <name>VueSolutions</name>
    <message>
        <source>C&amp;opier la solution</source>
        <translation>C&amp;opy the solution</translation>
    </message>
    <message>
        <source>Nombre de solutions</source>
        <translation>Number of solutions</translation>
    </message>
    <message>
        <source>Solutions distinctes</source>
        <translation>Distinct solutions</translation>
    </message>
    <message>
        <source>Copier la solution</source>
        <translation>Copy the solution</translation>
    </message>
    <message>
        <source>Recherche des solutions…</source>
        <translation>Looking for the solutions…</translation>
    </message>
    <message>
        <source>Choisissez une cible sur la carte.</source>
        <translation>Choose a target on the map.</translation>
    </message>
    <message>
        <source>Cible %1 : 1 solution distincte</source>
        <translation>Target %1: 1 distinct solution</translation>
    </message>
    <message>
        <source>Cible %1 : %2 solutions distinctes</source>
        <translation>Target %1: %2 distinct solutions</translation>
    </message>
    <message>
        <source>(pas de compte exact : la plus proche à %1 près)</source>
        <translation>(the target cannot be reached exactly: the closest is %1 away)</translation>
    </message>
</context>
</TS>
