<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write a script without opening the window: what Create script and Save As write from an empty editor.</source>
        <translation>Écrire un script sans ouvrir la fenêtre&#xa0;: ce qu’écrivent «&#xa0;Créer le script&#xa0;» et «&#xa0;Enregistrer sous&#xa0;» depuis un éditeur vide.</translation>
    </message>
    <message>
        <source>The clan tag (%1).</source>
        <translation>Le tag du clan (%1).</translation>
    </message>
    <message>
        <source>The name (%1).</source>
        <translation>Le nom (%1).</translation>
    </message>
    <message>
        <source>The number of steps, -32768 to 32767 (%1).</source>
        <translation>Le nombre d’étapes, de -32768 à 32767 (%1).</translation>
    </message>
    <message>
        <source>The wait of each step (%1).</source>
        <translation>L’attente de chaque étape (%1).</translation>
    </message>
    <message>
        <source>The file to write; standard output without it or with -.</source>
        <translation>Le fichier à écrire&#x202f;; la sortie standard sans lui ou avec -.</translation>
    </message>
    <message>
        <source>Colour every name by a pattern, as Colour names does: cycle, wave, sweep or random.</source>
        <translation>Colorer chaque nom selon un motif, comme «&#xa0;Colorer les noms&#xa0;»&#xa0;: cycle, wave, sweep ou random.</translation>
    </message>
    <message>
        <source>The colour digits of the pattern, in order (1234567).</source>
        <translation>Les chiffres des couleurs du motif, dans l’ordre (1234567).</translation>
    </message>
    <message>
        <source>For the random pattern: the same seed gives the same script (a seed of its own).</source>
        <translation>Pour le motif random&#xa0;: la même graine donne le même script (sinon une graine au hasard).</translation>
    </message>
    <message>
        <source>Writes flashing-name scripts for the game&apos;s console.</source>
        <translation>Écrit des scripts de nom clignotant pour la console du jeu.</translation>
    </message>
    <message>
        <source>Files to open, as File &gt; Open does.</source>
        <translation>Fichiers à ouvrir, comme Fichier &gt; Ouvrir.</translation>
    </message>
    <message>
        <source>Choose the wait that makes the script last this long, as Play times it, without going over.</source>
        <translation>Choisir l’attente qui fait durer le script ce temps au plus, tel que la lecture le mesure.</translation>
    </message>
    <message>
        <source>The frames per second the game runs at, for --fit (60).</source>
        <translation>Les images par seconde du jeu, pour --fit (60).</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide des options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l’aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
</context>
<context>
    <name>QsciScintilla</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>vexlume::ColourNamesDialog</name>
    <message>
        <source>Colours: none</source>
        <translation>Couleurs&#xa0;: aucune</translation>
    </message>
    <message>
        <source>Colours: %1</source>
        <translation>Couleurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Colour names</source>
        <translation>Colorer les noms</translation>
    </message>
    <message>
        <source>&amp;Pattern</source>
        <translation>&amp;Motif</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vague</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Balayage</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Colours, in order (a click adds one)</source>
        <translation>Couleurs, dans l’ordre (un clic en ajoute une)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>The first three names</source>
        <translation>Les trois premiers noms</translation>
    </message>
    <message>
        <source>Adds its colour to the end of the list</source>
        <translation>Ajoute cette couleur à la fin de la liste</translation>
    </message>
</context>
<context>
    <name>vexlume::Colours</name>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
</context>
<context>
    <name>vexlume::Form1</name>
    <message>
        <source>Vexlume 2 Flashing Name Script Maker</source>
        <translation>Vexlume 2 Créateur de scripts de nom clignotant</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear selected</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Create script</source>
        <translation>Créer le script</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Colour names…</source>
        <translation>Colorer les noms…</translation>
    </message>
    <message>
        <source>Play script</source>
        <translation>Lire le script</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Bannière</translation>
    </message>
    <message>
        <source>Vexlume Script Maker Options</source>
        <translation>Options de Vexlume Script Maker</translation>
    </message>
    <message>
        <source>Clan tag</source>
        <translation>Tag du clan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>Puts its code in at the caret</source>
        <translation>Insère ce code à la position du curseur</translation>
    </message>
    <message>
        <source>Copy script</source>
        <translation>Copier le script</translation>
    </message>
    <message>
        <source>Copy console lines</source>
        <translation>Copier les lignes de console</translation>
    </message>
    <message>
        <source>Copied the script as Save As writes it.</source>
        <translation>Script copié tel que Enregistrer sous l’écrit.</translation>
    </message>
    <message>
        <source>Save the script first: the console lines name its file.</source>
        <translation>Enregistrez d’abord le script&#xa0;: les lignes de console nomment son fichier.</translation>
    </message>
    <message>
        <source>Copied the console lines for %1.</source>
        <translation>Lignes de console copiées pour %1.</translation>
    </message>
</context>
<context>
    <name>vexlume::Form2</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Vexlume Flashing Name                    Script Maker</source>
        <comment>spaces wrap the rest onto a second line</comment>
        <translation>Vexlume Nom clignotant                    Créateur de scripts</translation>
    </message>
    <message>
        <source>Created By: %1</source>
        <translation>Créé par&#xa0;: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>Courriel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>vexlume::Form3</name>
    <message>
        <source>I made Vexlume 2 Flashing Name Maker not only for myself, but for everyone who wants a flashing name without all the work. Writing these scripts by hand takes a long time and gets frustrating fast. This program makes it easy: instead of typing a colour code such as ^3 by hand, you just click on a colour.</source>
        <translation>J’ai fait Vexlume 2 Flashing Name Maker non seulement pour moi, mais pour tous ceux qui veulent un nom clignotant sans tout ce travail. Écrire ces scripts à la main prend longtemps et devient vite frustrant. Ce programme rend la chose facile&#xa0;: au lieu de taper à la main un code de couleur comme ^3, il suffit de cliquer sur une couleur.</translation>
    </message>
    <message>
        <source>Some might ask what does this do. It is a script maker for a flashing name: at the end of a map you press a key and your name quickly changes, flashing different colours on the scoreboard.</source>
        <translation>Certains se demandent peut-être à quoi ça sert. C’est un créateur de scripts pour un nom clignotant&#xa0;: à la fin d’une carte, vous appuyez sur une touche et votre nom change vite, clignotant de différentes couleurs sur le tableau des scores.</translation>
    </message>
    <message>
        <source>To Start - first set your clan tag, your game name, the steps and the wait. If you are not in a clan, just leave the clan box blank. The steps are how many times your name flashes a different colour; bear in mind that the scoreboard at the end of each map only stays up for a limited time. The wait is how long each name stays while it is switching. Then choose Edit-&gt;Create Script and the script is written into the text box. Now click anywhere in a name and click one of the colours: the colour symbol goes where the blinking cursor is. If you have any problems, write to me at vx@example.com. This is Version %1, and new features may come later.</source>
        <translation>Pour commencer – indiquez d’abord votre tag de clan, votre nom de jeu, les étapes et l’attente. Si vous n’êtes pas dans un clan, laissez simplement la case du clan vide. Les étapes sont le nombre de fois que votre nom clignote d’une autre couleur&#x202f;; gardez à l’esprit que le tableau des scores à la fin de chaque carte ne reste affiché qu’un temps limité. L’attente est la durée pendant laquelle chaque nom reste affiché pendant qu’il change. Choisissez ensuite Édition-&gt;Créer le script et le script est écrit dans la zone de texte. Cliquez maintenant n’importe où dans un nom puis sur l’une des couleurs&#xa0;: le symbole de la couleur se place là où clignote le curseur. Si vous avez un problème, écrivez-moi à vx@example.com. C’est la version %1, et de nouvelles fonctions viendront peut-être plus tard.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l’aide</translation>
    </message>
</context>
<context>
    <name>vexlume::PlayWindow</name>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>&amp;Frames per second</source>
        <translation>&amp;Images par seconde</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>No “set name” line to play.</source>
        <translation>Aucune ligne «&#xa0;set name&#xa0;» à lire.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>the button</comment>
        <translation>Lire</translation>
    </message>
    <message>
        <source>&amp;Time to fit, in seconds</source>
        <translation>&amp;Durée visée, en secondes</translation>
    </message>
    <message>
        <source>&amp;Set the waits</source>
        <translation>&amp;Régler les attentes</translation>
    </message>
    <message>
        <source>Console &amp;key</source>
        <translation>&amp;Touche de console</translation>
    </message>
    <message>
        <source>&amp;Copy console lines</source>
        <translation>&amp;Copier les lignes de console</translation>
    </message>
    <message>
        <source>A wait of %1 for each step fits it.</source>
        <translation>Une attente de %1 par étape convient.</translation>
    </message>
    <message>
        <source>No wait of one frame or more fits it.</source>
        <translation>Aucune attente d’au moins une image ne convient.</translation>
    </message>
    <message>
        <source>Steps of its wait that fit it: %1.</source>
        <translation>Étapes de son attente qui conviennent&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>vexlume::ToolkitOptions</name>
    <message>
        <source>The style of the window&apos;s controls, such as fusion.</source>
        <translation>Le style des commandes de la fenêtre, par exemple fusion.</translation>
    </message>
    <message>
        <source>A file of a style sheet for the window.</source>
        <translation>Un fichier de feuille de style pour la fenêtre.</translation>
    </message>
</context>
<context>
    <name>vexlume::messages</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Create script</source>
        <translation>Créer le script</translation>
    </message>
    <message>
        <source>Colour names</source>
        <translation>Colorer les noms</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Déposer</translation>
    </message>
    <message>
        <source>Play script</source>
        <translation>Lire le script</translation>
    </message>
    <message>
        <source>paste the text</source>
        <translation>coller le texte</translation>
    </message>
    <message>
        <source>add the dropped text</source>
        <translation>ajouter le texte déposé</translation>
    </message>
    <message>
        <source>create the script</source>
        <translation>créer le script</translation>
    </message>
    <message>
        <source>colour the names</source>
        <translation>colorer les noms</translation>
    </message>
    <message>
        <source>play the script</source>
        <translation>lire le script</translation>
    </message>
    <message>
        <source>There is no “set name” line to colour here.

Select the lines to colour, or select nothing to colour every name of the script.</source>
        <translation>Il n’y a ici aucune ligne «&#xa0;set name&#xa0;» à colorer.

Sélectionnez les lignes à colorer, ou ne sélectionnez rien pour colorer tous les noms du script.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The script has changes that were not saved.

Save them before the window closes?</source>
        <translation>Le script a des modifications qui n’ont pas été enregistrées.

Les enregistrer avant que la fenêtre ne se ferme&#x202f;?</translation>
    </message>
    <message>
        <source>Adding the file to the script…</source>
        <translation>Ajout du fichier au script…</translation>
    </message>
    <message>
        <source>Writing the script…</source>
        <translation>Écriture du script…</translation>
    </message>
    <message>
        <source>Creating the script…</source>
        <translation>Création du script…</translation>
    </message>
    <message>
        <source>Colouring the names…</source>
        <translation>Coloration des noms…</translation>
    </message>
    <message>
        <source>This code is inside “set name”: the game will not set this name. Ctrl+Z takes it back.</source>
        <translation>Ce code est à l’intérieur de «&#xa0;set name&#xa0;»&#xa0;: le jeu ne prendra pas ce nom. Ctrl+Z l’annule.</translation>
    </message>
    <message numerus="yes">
        <source>%n characters (%1 shown)</source>
        <translation>
            <numerusform>%n caractère (%1 affichés)</numerusform>
            <numerusform>%n caractères (%1 affichés)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %3 s at %4</source>
        <translation>%1, %2&#xa0;: %3&#xa0;s à %4</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n nom</numerusform>
            <numerusform>%n noms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames per second</source>
        <translation>
            <numerusform>%n image par seconde</numerusform>
            <numerusform>%n images par seconde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the selection has %1, so no letter shows every colour.</source>
        <translation>
            <numerusform>Un passage complet, chaque lettre dans chaque couleur, prend %n étape&#x202f;; la sélection en a %1, donc aucune lettre ne montre toutes les couleurs.</numerusform>
            <numerusform>Un passage complet, chaque lettre dans chaque couleur, prend %n étapes&#x202f;; la sélection en a %1, donc aucune lettre ne montre toutes les couleurs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the selection has %1.</source>
        <translation>
            <numerusform>Un passage complet, chaque lettre dans chaque couleur, prend %n étape&#x202f;; la sélection en a %1.</numerusform>
            <numerusform>Un passage complet, chaque lettre dans chaque couleur, prend %n étapes&#x202f;; la sélection en a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the script has %1, so no letter shows every colour.</source>
        <translation>
            <numerusform>Un passage complet, chaque lettre dans chaque couleur, prend %n étape&#x202f;; le script en a %1, donc aucune lettre ne montre toutes les couleurs.</numerusform>
            <numerusform>Un passage complet, chaque lettre dans chaque couleur, prend %n étapes&#x202f;; le script en a %1, donc aucune lettre ne montre toutes les couleurs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the script has %1.</source>
        <translation>
            <numerusform>Un passage complet, chaque lettre dans chaque couleur, prend %n étape&#x202f;; le script en a %1.</numerusform>
            <numerusform>Un passage complet, chaque lettre dans chaque couleur, prend %n étapes&#x202f;; le script en a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the selection has %1.</source>
        <translation>
            <numerusform>Un passage complet sur l’unique lettre du premier nom prend %n étape&#x202f;; la sélection en a %1.</numerusform>
            <numerusform>Un passage complet sur les %n lettres du premier nom prend %n étapes&#x202f;; la sélection en a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the script has %1.</source>
        <translation>
            <numerusform>Un passage complet sur l’unique lettre du premier nom prend %n étape&#x202f;; le script en a %1.</numerusform>
            <numerusform>Un passage complet sur les %n lettres du premier nom prend %n étapes&#x202f;; le script en a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the selection has %1, so %2.</source>
        <translation>
            <numerusform>Un passage complet sur l’unique lettre du premier nom prend %n étape&#x202f;; la sélection en a %1, donc %2.</numerusform>
            <numerusform>Un passage complet sur les %n lettres du premier nom prend %n étapes&#x202f;; la sélection en a %1, donc %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the script has %1, so %2.</source>
        <translation>
            <numerusform>Un passage complet sur l’unique lettre du premier nom prend %n étape&#x202f;; le script en a %1, donc %2.</numerusform>
            <numerusform>Un passage complet sur les %n lettres du premier nom prend %n étapes&#x202f;; le script en a %1, donc %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letters are never lit</source>
        <translation>
            <numerusform>%n lettre n’est jamais allumée</numerusform>
            <numerusform>%n lettres ne sont jamais allumées</numerusform>
        </translation>
    </message>
    <message>
        <source>Cycle uses %1: each name all in one colour, the next of the list at each step.</source>
        <translation>Cycle utilise %1&#xa0;: chaque nom tout d’une couleur, la suivante de la liste à chaque étape.</translation>
    </message>
    <message>
        <source>Random uses %1: each letter in one of them, never in the colour of the letter before it.</source>
        <translation>Hasard utilise %1&#xa0;: chaque lettre dans l’une d’elles, jamais dans la couleur de la lettre précédente.</translation>
    </message>
    <message>
        <source>Wave uses %1, moved one letter on at each step.</source>
        <translation>Vague utilise %1, décalées d’une lettre à chaque étape.</translation>
    </message>
    <message>
        <source>Sweep needs two colours: with %1 alone, every letter is in it and none is lit.</source>
        <translation>Balayage demande deux couleurs&#xa0;: avec %1 seule, chaque lettre est dans celle-ci et aucune n’est allumée.</translation>
    </message>
    <message>
        <source>Sweep uses the first two colours, %1 and %2: one letter lit in the second, one letter on at each step.</source>
        <translation>Balayage utilise les deux premières couleurs, %1 et %2&#xa0;: une lettre allumée dans la seconde, une lettre plus loin à chaque étape.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>c’est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c’est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, the most Open reads</source>
        <translation>il dépasse %1&#xa0;Mo, le maximum que lit Ouvrir</translation>
    </message>
    <message>
        <source>the file system took no more data</source>
        <translation>le système de fichiers n’a plus accepté de données</translation>
    </message>
    <message>
        <source>it belongs to another owner or group, which the saved file could not keep (%1)</source>
        <translation>il appartient à un autre propriétaire ou groupe, que le fichier enregistré n’a pas pu garder (%1)</translation>
    </message>
    <message>
        <source>its folder “%1” does not exist</source>
        <translation>son dossier «&#xa0;%1&#xa0;» n’existe pas</translation>
    </message>
    <message>
        <source>its folder “%1” takes no new file, and a save writes the new file there first (%2)</source>
        <translation>son dossier «&#xa0;%1&#xa0;» n’accepte aucun nouveau fichier, et un enregistrement y écrit d’abord le nouveau fichier (%2)</translation>
    </message>
    <message>
        <source>another file took its place while it was being saved</source>
        <translation>un autre fichier a pris sa place pendant son enregistrement</translation>
    </message>
    <message>
        <source>the script would then hold more than %1 characters, the most it holds</source>
        <translation>le script contiendrait alors plus de %1 caractères, le maximum qu’il contient</translation>
    </message>
    <message>
        <source>its name has characters the system&apos;s encoding (%1) cannot hold, so it could be another file</source>
        <translation>son nom contient des caractères que l’encodage du système (%1) ne peut pas représenter, il pourrait donc s’agir d’un autre fichier</translation>
    </message>
    <message>
        <source>its access list or extended attributes could not be kept (%1)</source>
        <translation>sa liste d’accès ou ses attributs étendus n’ont pas pu être gardés (%1)</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2.

Nothing was written; the script is still in the editor.</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2.

Rien n’a été écrit&#x202f;; le script est toujours dans l’éditeur.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2. Nothing was written.</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2

The file on disk was not changed; the script is still in the editor.</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2

Le fichier sur le disque n’a pas été modifié&#x202f;; le script est toujours dans l’éditeur.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2 The file on disk was not changed.</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2 Le fichier sur le disque n’a pas été modifié.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2

The file has other names (hard links), so it was written in place, and its old text could not be put back: the old text is kept in “%3”; the script is still in the editor.</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2

Le fichier a d’autres noms (liens physiques), il a donc été écrit sur place, et son ancien texte n’a pas pu être remis&#xa0;: l’ancien texte est gardé dans «&#xa0;%3&#xa0;»&#x202f;; le script est toujours dans l’éditeur.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2 The file has other names (hard links), so it was written in place, and its old text could not be put back: the old text is kept in “%3”.</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2 Le fichier a d’autres noms (liens physiques), il a donc été écrit sur place, et son ancien texte n’a pas pu être remis&#xa0;: l’ancien texte est gardé dans «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2

The script was not changed.</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2

Le script n’a pas été modifié.</translation>
    </message>
    <message>
        <source>Could not open “%1”: it is on another computer, “%2”, and only this computer&apos;s files can be added.

The script was not changed.</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: il se trouve sur un autre ordinateur, «&#xa0;%2&#xa0;», et seuls les fichiers de cet ordinateur peuvent être ajoutés.

Le script n’a pas été modifié.</translation>
    </message>
    <message>
        <source>Some characters of “%1” were not valid text in the system&apos;s encoding (%2): replaced, they cannot be saved back as they were.

Add it with those characters replaced by “�”?</source>
        <translation>Certains caractères de «&#xa0;%1&#xa0;» n’étaient pas du texte valide dans l’encodage du système (%2)&#xa0;: remplacés, ils ne pourront pas être réenregistrés tels qu’ils étaient.

L’ajouter avec ces caractères remplacés par «&#xa0;�&#xa0;»&#x202f;?</translation>
    </message>
    <message>
        <source>Some characters of the script cannot be written in the system&apos;s encoding (%1) and would be lost.

Save anyway?</source>
        <translation>Certains caractères du script ne peuvent pas être écrits dans l’encodage du système (%1) et seraient perdus.

Enregistrer quand même&#x202f;?</translation>
    </message>
    <message>
        <source>The Steps value “%1” is out of range.

Steps must be a number from -32768 to 32767.</source>
        <translation>La valeur «&#xa0;%1&#xa0;» du champ Étapes est hors limites.

Étapes doit être un nombre de -32768 à 32767.</translation>
    </message>
    <message>
        <source>This script would be too large for the editor: one Create script writes at most %1 characters.

Use fewer steps or a shorter clan tag, name or wait.</source>
        <translation>Ce script serait trop grand pour l’éditeur&#xa0;: un «&#xa0;Créer le script&#xa0;» écrit au plus %1 caractères.

Utilisez moins d’étapes ou un tag de clan, un nom ou une attente plus courts.</translation>
    </message>
    <message>
        <source>The script would be too large: it holds at most %1 characters.

Save it and clear the editor, or add less at a time.</source>
        <translation>Le script serait trop grand&#xa0;: il contient au plus %1 caractères.

Enregistrez-le et videz l’éditeur, ou ajoutez moins à la fois.</translation>
    </message>
    <message>
        <source>There is not enough memory to %1.

The script was not changed.</source>
        <translation>Il n’y a pas assez de mémoire pour %1.

Le script n’a pas été modifié.</translation>
    </message>
    <message>
        <source>There is not enough memory to open “%1”.

The script was not changed.</source>
        <translation>Il n’y a pas assez de mémoire pour ouvrir «&#xa0;%1&#xa0;».

Le script n’a pas été modifié.</translation>
    </message>
    <message>
        <source>There is not enough memory to save “%1”.

The file on disk was not changed; the script is still in the editor.</source>
        <translation>Il n’y a pas assez de mémoire pour enregistrer «&#xa0;%1&#xa0;».

Le fichier sur le disque n’a pas été modifié&#x202f;; le script est toujours dans l’éditeur.</translation>
    </message>
    <message>
        <source>the program was ended by %1</source>
        <translation>le programme a été arrêté par %1</translation>
    </message>
    <message>
        <source>Could not write the script to standard output: %1</source>
        <translation>Impossible d’écrire le script sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>Some characters of the script cannot be written in the system&apos;s encoding (%1). Nothing was written.</source>
        <translation>Certains caractères du script ne peuvent pas être écrits dans l’encodage du système (%1). Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>cannot connect to the display: none is set (DISPLAY is empty); --create and --help work without one.</source>
        <translation>impossible de se connecter à l’affichage&#xa0;: aucun n’est défini (DISPLAY est vide)&#x202f;; --create et --help fonctionnent sans.</translation>
    </message>
    <message>
        <source>cannot connect to the display “%1”: no window system answers there; --create and --help work without one.</source>
        <translation>impossible de se connecter à l’affichage «&#xa0;%1&#xa0;»&#xa0;: aucun système de fenêtres n’y répond&#x202f;; --create et --help fonctionnent sans.</translation>
    </message>
    <message>
        <source>the window system could not start: %1 --create and --help work without one.</source>
        <translation>le système de fenêtres n’a pas pu démarrer&#xa0;: %1 --create et --help fonctionnent sans.</translation>
    </message>
    <message>
        <source>There is no pattern “%1”: the patterns are cycle, wave, sweep and random.</source>
        <translation>Il n’y a pas de motif «&#xa0;%1&#xa0;»&#xa0;: les motifs sont cycle, wave, sweep et random.</translation>
    </message>
    <message>
        <source>The --%1 value “%2” is not text in the system&apos;s encoding (%3): the bytes shown as “�” are not characters there.</source>
        <translation>La valeur «&#xa0;%2&#xa0;» de --%1 n’est pas du texte dans l’encodage du système (%3)&#xa0;: les octets affichés comme «&#xa0;�&#xa0;» n’y sont pas des caractères.</translation>
    </message>
    <message>
        <source>The colours “%1” are not a list of colour digits: give one or more of 0 to 9, such as 1234567.</source>
        <translation>Les couleurs «&#xa0;%1&#xa0;» ne sont pas une liste de chiffres de couleur&#xa0;: donnez-en un ou plusieurs de 0 à 9, comme 1234567.</translation>
    </message>
    <message>
        <source>The seed “%1” is not a whole number from 0 to 4294967295 written in the digits 0 to 9.</source>
        <translation>La graine «&#xa0;%1&#xa0;» n’est pas un nombre entier de 0 à 4294967295 écrit avec les chiffres 0 à 9.</translation>
    </message>
    <message>
        <source>Saved “%1”, but the copy of its old text beside it, “%2”, could not be removed: %3

The file holds the script; remove that copy yourself.</source>
        <translation>«&#xa0;%1&#xa0;» a été enregistré, mais la copie de son ancien texte à côté, «&#xa0;%2&#xa0;», n’a pas pu être supprimée&#xa0;: %3

Le fichier contient le script&#x202f;; supprimez vous-même cette copie.</translation>
    </message>
    <message>
        <source>Saved “%1”, but the copy of its old text beside it, “%2”, could not be removed: %3</source>
        <translation>«&#xa0;%1&#xa0;» a été enregistré, mais la copie de son ancien texte à côté, «&#xa0;%2&#xa0;», n’a pas pu être supprimée&#xa0;: %3</translation>
    </message>
    <message>
        <source>Saved “%1”, but its folder could not be synced to disk: %2

The file holds the script, but whether the save would survive a power cut now is not known.</source>
        <translation>«&#xa0;%1&#xa0;» a été enregistré, mais son dossier n’a pas pu être synchronisé sur le disque&#xa0;: %2

Le fichier contient le script, mais on ne sait pas si l’enregistrement survivrait maintenant à une coupure de courant.</translation>
    </message>
    <message>
        <source>Saved “%1”, but its folder could not be synced to disk: %2 Whether the save would survive a power cut now is not known.</source>
        <translation>«&#xa0;%1&#xa0;» a été enregistré, mais son dossier n’a pas pu être synchronisé sur le disque&#xa0;: %2 On ne sait pas si l’enregistrement survivrait maintenant à une coupure de courant.</translation>
    </message>
    <message>
        <source>%1, %2: %3 min %4 s at %5</source>
        <translation>%1, %2&#xa0;: %3&#xa0;min %4&#xa0;s à %5</translation>
    </message>
    <message>
        <source>it names the descriptor %1, which the program was not started with</source>
        <translation>c’est le descripteur %1, que le programme n’a pas reçu à son démarrage</translation>
    </message>
    <message>
        <source>--create opens no files, and “%1” is not an option.</source>
        <translation>--create n’ouvre aucun fichier, et «&#xa0;%1&#xa0;» n’est pas une option.</translation>
    </message>
    <message>
        <source>--tag, --name, --steps, --wait, --output, --pattern, --colours and --seed need --create.</source>
        <translation>--tag, --name, --steps, --wait, --output, --pattern, --colours et --seed demandent --create.</translation>
    </message>
    <message>
        <source>--colours and --seed need --pattern.</source>
        <translation>--colours et --seed demandent --pattern.</translation>
    </message>
    <message>
        <source>--seed is for --pattern random only.</source>
        <translation>--seed ne sert qu’avec --pattern random.</translation>
    </message>
    <message>
        <source>The --%1 value holds a line break or another control character, which a line of the script cannot hold.</source>
        <translation>La valeur de --%1 contient un saut de ligne ou un autre caractère de contrôle, qu’une ligne du script ne peut pas contenir.</translation>
    </message>
    <message>
        <source>The --steps value “%1” does not start with a number: Steps must be a number from -32768 to 32767.</source>
        <translation>La valeur «&#xa0;%1&#xa0;» de --steps ne commence pas par un nombre&#xa0;: Étapes doit être un nombre de -32768 à 32767.</translation>
    </message>
    <message>
        <source>The --output value is empty: give a file name, or - for standard output.</source>
        <translation>La valeur de --output est vide&#xa0;: indiquez un nom de fichier, ou - pour la sortie standard.</translation>
    </message>
    <message>
        <source>Try ‘%1 --help’ for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>This code is inside “wait”: the game will not wait as this line says. Ctrl+Z takes it back.</source>
        <translation>Ce code est à l’intérieur de «&#xa0;wait&#xa0;»&#xa0;: le jeu n’attendra pas comme le dit cette ligne. Ctrl+Z l’annule.</translation>
    </message>
    <message>
        <source>The time “%1” is not a number of seconds such as 4 or 4.5, with at most three decimals.</source>
        <translation>La durée «&#xa0;%1&#xa0;» n’est pas un nombre de secondes comme 4 ou 4.5, avec au plus trois décimales.</translation>
    </message>
    <message>
        <source>The frames per second “%1” are not a whole number from 1 to 1000.</source>
        <translation>Les images par seconde «&#xa0;%1&#xa0;» ne sont pas un nombre entier de 1 à 1000.</translation>
    </message>
    <message>
        <source>--fps is for --fit only.</source>
        <translation>--fps ne sert qu’avec --fit.</translation>
    </message>
    <message>
        <source>--fit chooses the wait: give --fit or --wait, not both.</source>
        <translation>--fit choisit l’attente&#xa0;: donnez --fit ou --wait, pas les deux.</translation>
    </message>
    <message>
        <source>The script cannot fit into %1 s: even a wait of one frame for each step is longer.</source>
        <translation>Le script ne peut pas tenir en %1&#xa0;s&#xa0;: même une attente d’une image par étape est plus longue.</translation>
    </message>
    <message numerus="yes">
        <source>It fits, %n frames under the time.</source>
        <translation>
            <numerusform>Il tient, %n image sous la durée.</numerusform>
            <numerusform>Il tient, %n images sous la durée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %n frames over the time.</source>
        <translation>
            <numerusform>Il dépasse la durée de %n image.</numerusform>
            <numerusform>Il dépasse la durée de %n images.</numerusform>
        </translation>
    </message>
</context>
</TS>
