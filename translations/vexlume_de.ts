<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write a script without opening the window: what Create script and Save As write from an empty editor.</source>
        <translation>Ein Skript schreiben, ohne das Fenster zu öffnen: was „Skript erstellen“ und „Speichern unter“ aus einem leeren Editor schreiben.</translation>
    </message>
    <message>
        <source>The clan tag (%1).</source>
        <translation>Das Clan-Tag (%1).</translation>
    </message>
    <message>
        <source>The name (%1).</source>
        <translation>Der Name (%1).</translation>
    </message>
    <message>
        <source>The number of steps, -32768 to 32767 (%1).</source>
        <translation>Die Zahl der Schritte, -32768 bis 32767 (%1).</translation>
    </message>
    <message>
        <source>The wait of each step (%1).</source>
        <translation>Die Wartezeit jedes Schritts (%1).</translation>
    </message>
    <message>
        <source>The file to write; standard output without it or with -.</source>
        <translation>Die zu schreibende Datei; ohne sie oder mit - die Standardausgabe.</translation>
    </message>
    <message>
        <source>Colour every name by a pattern, as Colour names does: cycle, wave, sweep or random.</source>
        <translation>Jeden Namen nach einem Muster färben, wie „Namen färben“: cycle, wave, sweep oder random.</translation>
    </message>
    <message>
        <source>The colour digits of the pattern, in order (1234567).</source>
        <translation>Die Farbziffern des Musters, in ihrer Reihenfolge (1234567).</translation>
    </message>
    <message>
        <source>For the random pattern: the same seed gives the same script (a seed of its own).</source>
        <translation>Für das Muster random: derselbe Startwert ergibt dasselbe Skript (ein eigener Startwert).</translation>
    </message>
    <message>
        <source>Writes flashing-name scripts for the game&apos;s console.</source>
        <translation>Schreibt Skripte für blinkende Namen in der Spielkonsole.</translation>
    </message>
    <message>
        <source>Files to open, as File &gt; Open does.</source>
        <translation>Zu öffnende Dateien, wie mit Datei &gt; Öffnen.</translation>
    </message>
    <message>
        <source>Choose the wait that makes the script last this long, as Play times it, without going over.</source>
        <translation>Die Wartezeit wählen, mit der das Skript höchstens so lange läuft, wie es beim Abspielen gemessen wird.</translation>
    </message>
    <message>
        <source>The frames per second the game runs at, for --fit (60).</source>
        <translation>Die Bilder pro Sekunde, mit denen das Spiel läuft, für --fit (60).</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
</context>
<context>
    <name>QsciScintilla</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ein&amp;fügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>vexlume::ColourNamesDialog</name>
    <message>
        <source>Colours: none</source>
        <translation>Farben: keine</translation>
    </message>
    <message>
        <source>Colours: %1</source>
        <translation>Farben: %1</translation>
    </message>
    <message>
        <source>Colour names</source>
        <translation>Namen färben</translation>
    </message>
    <message>
        <source>&amp;Pattern</source>
        <translation>&amp;Muster</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Reihum</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Lauflicht</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Colours, in order (a click adds one)</source>
        <translation>Farben, der Reihe nach (ein Klick fügt eine hinzu)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>The first three names</source>
        <translation>Die ersten drei Namen</translation>
    </message>
    <message>
        <source>Adds its colour to the end of the list</source>
        <translation>Hängt diese Farbe an das Ende der Liste an</translation>
    </message>
</context>
<context>
    <name>vexlume::Colours</name>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>vexlume::Form1</name>
    <message>
        <source>Vexlume 2 Flashing Name Script Maker</source>
        <translation>Vexlume 2 Skriptmacher für blinkende Namen</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Create script</source>
        <translation>Skript erstellen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Colour names…</source>
        <translation>Namen färben…</translation>
    </message>
    <message>
        <source>Play script</source>
        <translation>Skript abspielen</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>Vexlume Script Maker Options</source>
        <translation>Optionen des Vexlume Skriptmachers</translation>
    </message>
    <message>
        <source>Clan tag</source>
        <translation>Clan-Tag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wartezeit</translation>
    </message>
    <message>
        <source>Puts its code in at the caret</source>
        <translation>Fügt diesen Code am Cursor ein</translation>
    </message>
    <message>
        <source>Copy script</source>
        <translation>Skript kopieren</translation>
    </message>
    <message>
        <source>Copy console lines</source>
        <translation>Konsolenzeilen kopieren</translation>
    </message>
    <message>
        <source>Copied the script as Save As writes it.</source>
        <translation>Skript kopiert, so wie Speichern unter es schreibt.</translation>
    </message>
    <message>
        <source>Save the script first: the console lines name its file.</source>
        <translation>Speichern Sie das Skript zuerst: Die Konsolenzeilen nennen seine Datei.</translation>
    </message>
    <message>
        <source>Copied the console lines for %1.</source>
        <translation>Konsolenzeilen für %1 kopiert.</translation>
    </message>
</context>
<context>
    <name>vexlume::Form2</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Vexlume Flashing Name                    Script Maker</source>
        <comment>spaces wrap the rest onto a second line</comment>
        <translation>Vexlume Skriptmacher                    für blinkende Namen</translation>
    </message>
    <message>
        <source>Created By: %1</source>
        <translation>Erstellt von: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>E-Mail: %1</translation>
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
        <translation>Ich habe Vexlume 2 Flashing Name Maker nicht nur für mich gemacht, sondern für alle, die einen blinkenden Namen ohne die ganze Arbeit wollen. Diese Skripte von Hand zu schreiben dauert lange und wird schnell frustrierend. Dieses Programm macht es leicht: Statt einen Farbcode wie ^3 von Hand einzutippen, klickst du einfach auf eine Farbe.</translation>
    </message>
    <message>
        <source>Some might ask what does this do. It is a script maker for a flashing name: at the end of a map you press a key and your name quickly changes, flashing different colours on the scoreboard.</source>
        <translation>Manche fragen vielleicht, was das macht. Es ist ein Skriptmacher für einen blinkenden Namen: Am Ende einer Karte drückst du eine Taste, und dein Name wechselt schnell und blinkt auf der Anzeigetafel in verschiedenen Farben.</translation>
    </message>
    <message>
        <source>To Start - first set your clan tag, your game name, the steps and the wait. If you are not in a clan, just leave the clan box blank. The steps are how many times your name flashes a different colour; bear in mind that the scoreboard at the end of each map only stays up for a limited time. The wait is how long each name stays while it is switching. Then choose Edit-&gt;Create Script and the script is written into the text box. Now click anywhere in a name and click one of the colours: the colour symbol goes where the blinking cursor is. If you have any problems, write to me at vx@example.com. This is Version %1, and new features may come later.</source>
        <translation>Zum Start – gib zuerst dein Clan-Tag, deinen Spielnamen, die Schritte und die Wartezeit ein. Wenn du in keinem Clan bist, lass das Clan-Feld einfach leer. Die Schritte sind, wie oft dein Name in einer anderen Farbe blinkt; bedenke, dass die Anzeigetafel am Ende jeder Karte nur eine begrenzte Zeit zu sehen ist. Die Wartezeit ist, wie lange jeder Name bleibt, während er wechselt. Dann wähle Bearbeiten-&gt;Skript erstellen, und das Skript wird in das Textfeld geschrieben. Klicke nun irgendwo in einen Namen und dann auf eine der Farben: Das Farbzeichen kommt dorthin, wo der blinkende Cursor steht. Wenn du Probleme hast, schreib mir an vx@example.com. Dies ist Version %1, und neue Funktionen kommen vielleicht später.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>vexlume::PlayWindow</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>&amp;Frames per second</source>
        <translation>&amp;Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>No “set name” line to play.</source>
        <translation>Keine „set name“-Zeile zum Abspielen.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>the button</comment>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>&amp;Time to fit, in seconds</source>
        <translation>&amp;Zielzeit in Sekunden</translation>
    </message>
    <message>
        <source>&amp;Set the waits</source>
        <translation>Wartezeiten &amp;setzen</translation>
    </message>
    <message>
        <source>Console &amp;key</source>
        <translation>Konsolen&amp;taste</translation>
    </message>
    <message>
        <source>&amp;Copy console lines</source>
        <translation>Konsolenzeilen &amp;kopieren</translation>
    </message>
    <message>
        <source>A wait of %1 for each step fits it.</source>
        <translation>Eine Wartezeit von %1 je Schritt passt.</translation>
    </message>
    <message>
        <source>No wait of one frame or more fits it.</source>
        <translation>Keine Wartezeit von mindestens einem Bild passt.</translation>
    </message>
    <message>
        <source>Steps of its wait that fit it: %1.</source>
        <translation>Schritte mit seiner Wartezeit, die passen: %1.</translation>
    </message>
</context>
<context>
    <name>vexlume::ToolkitOptions</name>
    <message>
        <source>The style of the window&apos;s controls, such as fusion.</source>
        <translation>Der Stil der Bedienelemente des Fensters, etwa fusion.</translation>
    </message>
    <message>
        <source>A file of a style sheet for the window.</source>
        <translation>Eine Stylesheet-Datei für das Fenster.</translation>
    </message>
</context>
<context>
    <name>vexlume::messages</name>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Create script</source>
        <translation>Skript erstellen</translation>
    </message>
    <message>
        <source>Colour names</source>
        <translation>Namen färben</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Play script</source>
        <translation>Skript abspielen</translation>
    </message>
    <message>
        <source>paste the text</source>
        <translation>den Text einzufügen</translation>
    </message>
    <message>
        <source>add the dropped text</source>
        <translation>den abgelegten Text hinzuzufügen</translation>
    </message>
    <message>
        <source>create the script</source>
        <translation>das Skript zu erstellen</translation>
    </message>
    <message>
        <source>colour the names</source>
        <translation>die Namen zu färben</translation>
    </message>
    <message>
        <source>play the script</source>
        <translation>das Skript abzuspielen</translation>
    </message>
    <message>
        <source>There is no “set name” line to colour here.

Select the lines to colour, or select nothing to colour every name of the script.</source>
        <translation>Hier gibt es keine „set name“-Zeile zum Färben.

Wähle die zu färbenden Zeilen aus, oder wähle nichts aus, um jeden Namen des Skripts zu färben.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The script has changes that were not saved.

Save them before the window closes?</source>
        <translation>Das Skript hat Änderungen, die nicht gespeichert wurden.

Sollen sie gespeichert werden, bevor das Fenster schließt?</translation>
    </message>
    <message>
        <source>Adding the file to the script…</source>
        <translation>Die Datei wird zum Skript hinzugefügt…</translation>
    </message>
    <message>
        <source>Writing the script…</source>
        <translation>Das Skript wird geschrieben…</translation>
    </message>
    <message>
        <source>Creating the script…</source>
        <translation>Das Skript wird erstellt…</translation>
    </message>
    <message>
        <source>Colouring the names…</source>
        <translation>Die Namen werden gefärbt…</translation>
    </message>
    <message>
        <source>This code is inside “set name”: the game will not set this name. Ctrl+Z takes it back.</source>
        <translation>Dieser Code steht in „set name“: Das Spiel wird diesen Namen nicht setzen. Strg+Z nimmt ihn zurück.</translation>
    </message>
    <message numerus="yes">
        <source>%n characters (%1 shown)</source>
        <translation>
            <numerusform>%n Zeichen (%1 angezeigt)</numerusform>
            <numerusform>%n Zeichen (%1 angezeigt)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %3 s at %4</source>
        <translation>%1, %2: %3 s bei %4</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n Name</numerusform>
            <numerusform>%n Namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames per second</source>
        <translation>
            <numerusform>%n Bild pro Sekunde</numerusform>
            <numerusform>%n Bildern pro Sekunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the selection has %1, so no letter shows every colour.</source>
        <translation>
            <numerusform>Ein ganzer Durchlauf, jeder Buchstabe in jeder Farbe, braucht %n Schritt; die Auswahl hat %1, also zeigt kein Buchstabe jede Farbe.</numerusform>
            <numerusform>Ein ganzer Durchlauf, jeder Buchstabe in jeder Farbe, braucht %n Schritte; die Auswahl hat %1, also zeigt kein Buchstabe jede Farbe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the selection has %1.</source>
        <translation>
            <numerusform>Ein ganzer Durchlauf, jeder Buchstabe in jeder Farbe, braucht %n Schritt; die Auswahl hat %1.</numerusform>
            <numerusform>Ein ganzer Durchlauf, jeder Buchstabe in jeder Farbe, braucht %n Schritte; die Auswahl hat %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the script has %1, so no letter shows every colour.</source>
        <translation>
            <numerusform>Ein ganzer Durchlauf, jeder Buchstabe in jeder Farbe, braucht %n Schritt; das Skript hat %1, also zeigt kein Buchstabe jede Farbe.</numerusform>
            <numerusform>Ein ganzer Durchlauf, jeder Buchstabe in jeder Farbe, braucht %n Schritte; das Skript hat %1, also zeigt kein Buchstabe jede Farbe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the script has %1.</source>
        <translation>
            <numerusform>Ein ganzer Durchlauf, jeder Buchstabe in jeder Farbe, braucht %n Schritt; das Skript hat %1.</numerusform>
            <numerusform>Ein ganzer Durchlauf, jeder Buchstabe in jeder Farbe, braucht %n Schritte; das Skript hat %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the selection has %1.</source>
        <translation>
            <numerusform>Ein ganzer Durchlauf über den %n Buchstaben des ersten Namens braucht %n Schritt; die Auswahl hat %1.</numerusform>
            <numerusform>Ein ganzer Durchlauf über die %n Buchstaben des ersten Namens braucht %n Schritte; die Auswahl hat %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the script has %1.</source>
        <translation>
            <numerusform>Ein ganzer Durchlauf über den %n Buchstaben des ersten Namens braucht %n Schritt; das Skript hat %1.</numerusform>
            <numerusform>Ein ganzer Durchlauf über die %n Buchstaben des ersten Namens braucht %n Schritte; das Skript hat %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the selection has %1, so %2.</source>
        <translation>
            <numerusform>Ein ganzer Durchlauf über den %n Buchstaben des ersten Namens braucht %n Schritt; die Auswahl hat %1, also: %2.</numerusform>
            <numerusform>Ein ganzer Durchlauf über die %n Buchstaben des ersten Namens braucht %n Schritte; die Auswahl hat %1, also: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the script has %1, so %2.</source>
        <translation>
            <numerusform>Ein ganzer Durchlauf über den %n Buchstaben des ersten Namens braucht %n Schritt; das Skript hat %1, also: %2.</numerusform>
            <numerusform>Ein ganzer Durchlauf über die %n Buchstaben des ersten Namens braucht %n Schritte; das Skript hat %1, also: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letters are never lit</source>
        <translation>
            <numerusform>%n Buchstabe leuchtet nie</numerusform>
            <numerusform>%n Buchstaben leuchten nie</numerusform>
        </translation>
    </message>
    <message>
        <source>Cycle uses %1: each name all in one colour, the next of the list at each step.</source>
        <translation>Reihum nutzt %1: jeder Name ganz in einer Farbe, bei jedem Schritt die nächste der Liste.</translation>
    </message>
    <message>
        <source>Random uses %1: each letter in one of them, never in the colour of the letter before it.</source>
        <translation>Zufall nutzt %1: jeder Buchstabe in einer davon, nie in der Farbe des Buchstabens davor.</translation>
    </message>
    <message>
        <source>Wave uses %1, moved one letter on at each step.</source>
        <translation>Welle nutzt %1, bei jedem Schritt um einen Buchstaben weiter.</translation>
    </message>
    <message>
        <source>Sweep needs two colours: with %1 alone, every letter is in it and none is lit.</source>
        <translation>Lauflicht braucht zwei Farben: Mit %1 allein ist jeder Buchstabe darin und keiner leuchtet.</translation>
    </message>
    <message>
        <source>Sweep uses the first two colours, %1 and %2: one letter lit in the second, one letter on at each step.</source>
        <translation>Lauflicht nutzt die ersten beiden Farben, %1 und %2: ein Buchstabe leuchtet in der zweiten, bei jedem Schritt einer weiter.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, the most Open reads</source>
        <translation>sie umfasst mehr als die %1 MB, die Öffnen höchstens liest</translation>
    </message>
    <message>
        <source>the file system took no more data</source>
        <translation>das Dateisystem hat keine Daten mehr angenommen</translation>
    </message>
    <message>
        <source>it belongs to another owner or group, which the saved file could not keep (%1)</source>
        <translation>sie gehört einem anderen Besitzer oder einer anderen Gruppe, was die gespeicherte Datei nicht behalten konnte (%1)</translation>
    </message>
    <message>
        <source>its folder “%1” does not exist</source>
        <translation>ihr Ordner „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>its folder “%1” takes no new file, and a save writes the new file there first (%2)</source>
        <translation>ihr Ordner „%1“ nimmt keine neue Datei an, und beim Speichern wird die neue Datei zuerst dort geschrieben (%2)</translation>
    </message>
    <message>
        <source>another file took its place while it was being saved</source>
        <translation>eine andere Datei hat ihren Platz eingenommen, während sie gespeichert wurde</translation>
    </message>
    <message>
        <source>the script would then hold more than %1 characters, the most it holds</source>
        <translation>das Skript hätte dann mehr als die %1 Zeichen, die es höchstens fasst</translation>
    </message>
    <message>
        <source>its name has characters the system&apos;s encoding (%1) cannot hold, so it could be another file</source>
        <translation>ihr Name hat Zeichen, die die Kodierung des Systems (%1) nicht darstellen kann, also könnte es eine andere Datei sein</translation>
    </message>
    <message>
        <source>its access list or extended attributes could not be kept (%1)</source>
        <translation>ihre Zugriffsliste oder erweiterten Attribute konnten nicht behalten werden (%1)</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2.

Nothing was written; the script is still in the editor.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2.

Es wurde nichts geschrieben; das Skript ist noch im Editor.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2. Nothing was written.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2

The file on disk was not changed; the script is still in the editor.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2

Die Datei auf dem Datenträger wurde nicht geändert; das Skript ist noch im Editor.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2 The file on disk was not changed.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2 Die Datei auf dem Datenträger wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2

The file has other names (hard links), so it was written in place, and its old text could not be put back: the old text is kept in “%3”; the script is still in the editor.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2

Die Datei hat weitere Namen (harte Links), daher wurde sie an Ort und Stelle geschrieben, und ihr alter Text konnte nicht zurückgestellt werden: Der alte Text liegt in „%3“; das Skript ist noch im Editor.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2 The file has other names (hard links), so it was written in place, and its old text could not be put back: the old text is kept in “%3”.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2 Die Datei hat weitere Namen (harte Links), daher wurde sie an Ort und Stelle geschrieben, und ihr alter Text konnte nicht zurückgestellt werden: Der alte Text liegt in „%3“.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2

The script was not changed.</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2

Das Skript wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Could not open “%1”: it is on another computer, “%2”, and only this computer&apos;s files can be added.

The script was not changed.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Sie liegt auf einem anderen Computer, „%2“, und nur Dateien dieses Computers können hinzugefügt werden.

Das Skript wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Some characters of “%1” were not valid text in the system&apos;s encoding (%2): replaced, they cannot be saved back as they were.

Add it with those characters replaced by “�”?</source>
        <translation>Einige Zeichen von „%1“ waren kein gültiger Text in der Kodierung des Systems (%2): Ersetzt können sie nicht so zurückgespeichert werden, wie sie waren.

Die Datei mit diesen Zeichen durch „�“ ersetzt hinzufügen?</translation>
    </message>
    <message>
        <source>Some characters of the script cannot be written in the system&apos;s encoding (%1) and would be lost.

Save anyway?</source>
        <translation>Einige Zeichen des Skripts können in der Kodierung des Systems (%1) nicht geschrieben werden und gingen verloren.

Trotzdem speichern?</translation>
    </message>
    <message>
        <source>The Steps value “%1” is out of range.

Steps must be a number from -32768 to 32767.</source>
        <translation>Der Wert „%1“ für Schritte liegt außerhalb des Bereichs.

Schritte muss eine Zahl von -32768 bis 32767 sein.</translation>
    </message>
    <message>
        <source>This script would be too large for the editor: one Create script writes at most %1 characters.

Use fewer steps or a shorter clan tag, name or wait.</source>
        <translation>Dieses Skript wäre zu groß für den Editor: Ein „Skript erstellen“ schreibt höchstens %1 Zeichen.

Nimm weniger Schritte oder ein kürzeres Clan-Tag, einen kürzeren Namen oder eine kürzere Wartezeit.</translation>
    </message>
    <message>
        <source>The script would be too large: it holds at most %1 characters.

Save it and clear the editor, or add less at a time.</source>
        <translation>Das Skript wäre zu groß: Es fasst höchstens %1 Zeichen.

Speichere es und leere den Editor, oder füge weniger auf einmal hinzu.</translation>
    </message>
    <message>
        <source>There is not enough memory to %1.

The script was not changed.</source>
        <translation>Es ist nicht genug Speicher frei, um %1.

Das Skript wurde nicht geändert.</translation>
    </message>
    <message>
        <source>There is not enough memory to open “%1”.

The script was not changed.</source>
        <translation>Es ist nicht genug Speicher frei, um „%1“ zu öffnen.

Das Skript wurde nicht geändert.</translation>
    </message>
    <message>
        <source>There is not enough memory to save “%1”.

The file on disk was not changed; the script is still in the editor.</source>
        <translation>Es ist nicht genug Speicher frei, um „%1“ zu speichern.

Die Datei auf dem Datenträger wurde nicht geändert; das Skript ist noch im Editor.</translation>
    </message>
    <message>
        <source>the program was ended by %1</source>
        <translation>das Programm wurde durch %1 beendet</translation>
    </message>
    <message>
        <source>Could not write the script to standard output: %1</source>
        <translation>Das Skript konnte nicht in die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Some characters of the script cannot be written in the system&apos;s encoding (%1). Nothing was written.</source>
        <translation>Einige Zeichen des Skripts können in der Kodierung des Systems (%1) nicht geschrieben werden. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>cannot connect to the display: none is set (DISPLAY is empty); --create and --help work without one.</source>
        <translation>keine Verbindung zur Anzeige: Es ist keine gesetzt (DISPLAY ist leer); --create und --help funktionieren auch ohne.</translation>
    </message>
    <message>
        <source>cannot connect to the display “%1”: no window system answers there; --create and --help work without one.</source>
        <translation>keine Verbindung zur Anzeige „%1“: Dort antwortet kein Fenstersystem; --create und --help funktionieren auch ohne.</translation>
    </message>
    <message>
        <source>the window system could not start: %1 --create and --help work without one.</source>
        <translation>das Fenstersystem konnte nicht starten: %1 --create und --help funktionieren auch ohne.</translation>
    </message>
    <message>
        <source>There is no pattern “%1”: the patterns are cycle, wave, sweep and random.</source>
        <translation>Es gibt kein Muster „%1“: Die Muster sind cycle, wave, sweep und random.</translation>
    </message>
    <message>
        <source>The --%1 value “%2” is not text in the system&apos;s encoding (%3): the bytes shown as “�” are not characters there.</source>
        <translation>Der Wert „%2“ von --%1 ist kein Text in der Kodierung des Systems (%3): Die als „�“ gezeigten Bytes sind dort keine Zeichen.</translation>
    </message>
    <message>
        <source>The colours “%1” are not a list of colour digits: give one or more of 0 to 9, such as 1234567.</source>
        <translation>Die Farben „%1“ sind keine Liste von Farbziffern: Gib eine oder mehrere von 0 bis 9 an, etwa 1234567.</translation>
    </message>
    <message>
        <source>The seed “%1” is not a whole number from 0 to 4294967295 written in the digits 0 to 9.</source>
        <translation>Der Startwert „%1“ ist keine ganze Zahl von 0 bis 4294967295 in den Ziffern 0 bis 9.</translation>
    </message>
    <message>
        <source>Saved “%1”, but the copy of its old text beside it, “%2”, could not be removed: %3

The file holds the script; remove that copy yourself.</source>
        <translation>„%1“ wurde gespeichert, aber die Kopie des alten Textes daneben, „%2“, konnte nicht entfernt werden: %3

Die Datei enthält das Skript; entferne diese Kopie selbst.</translation>
    </message>
    <message>
        <source>Saved “%1”, but the copy of its old text beside it, “%2”, could not be removed: %3</source>
        <translation>„%1“ wurde gespeichert, aber die Kopie des alten Textes daneben, „%2“, konnte nicht entfernt werden: %3</translation>
    </message>
    <message>
        <source>Saved “%1”, but its folder could not be synced to disk: %2

The file holds the script, but whether the save would survive a power cut now is not known.</source>
        <translation>„%1“ wurde gespeichert, aber sein Ordner konnte nicht auf den Datenträger geschrieben werden: %2

Die Datei enthält das Skript, aber ob das Speichern einen Stromausfall jetzt überstehen würde, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>Saved “%1”, but its folder could not be synced to disk: %2 Whether the save would survive a power cut now is not known.</source>
        <translation>„%1“ wurde gespeichert, aber sein Ordner konnte nicht auf den Datenträger geschrieben werden: %2 Ob das Speichern einen Stromausfall jetzt überstehen würde, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>%1, %2: %3 min %4 s at %5</source>
        <translation>%1, %2: %3 min %4 s bei %5</translation>
    </message>
    <message>
        <source>it names the descriptor %1, which the program was not started with</source>
        <translation>es bezeichnet den Deskriptor %1, mit dem das Programm nicht gestartet wurde</translation>
    </message>
    <message>
        <source>--create opens no files, and “%1” is not an option.</source>
        <translation>--create öffnet keine Dateien, und „%1“ ist keine Option.</translation>
    </message>
    <message>
        <source>--tag, --name, --steps, --wait, --output, --pattern, --colours and --seed need --create.</source>
        <translation>--tag, --name, --steps, --wait, --output, --pattern, --colours und --seed brauchen --create.</translation>
    </message>
    <message>
        <source>--colours and --seed need --pattern.</source>
        <translation>--colours und --seed brauchen --pattern.</translation>
    </message>
    <message>
        <source>--seed is for --pattern random only.</source>
        <translation>--seed gilt nur für --pattern random.</translation>
    </message>
    <message>
        <source>The --%1 value holds a line break or another control character, which a line of the script cannot hold.</source>
        <translation>Der Wert von --%1 enthält einen Zeilenumbruch oder ein anderes Steuerzeichen, das eine Zeile des Skripts nicht enthalten kann.</translation>
    </message>
    <message>
        <source>The --steps value “%1” does not start with a number: Steps must be a number from -32768 to 32767.</source>
        <translation>Der Wert „%1“ von --steps beginnt nicht mit einer Zahl: Schritte muss eine Zahl von -32768 bis 32767 sein.</translation>
    </message>
    <message>
        <source>The --output value is empty: give a file name, or - for standard output.</source>
        <translation>Der Wert von --output ist leer: Geben Sie einen Dateinamen an oder - für die Standardausgabe.</translation>
    </message>
    <message>
        <source>Try ‘%1 --help’ for more information.</source>
        <translation>Weitere Informationen mit „%1 --help“.</translation>
    </message>
    <message>
        <source>This code is inside “wait”: the game will not wait as this line says. Ctrl+Z takes it back.</source>
        <translation>Dieser Code steht in „wait“: Das Spiel wird nicht so warten, wie die Zeile sagt. Strg+Z nimmt ihn zurück.</translation>
    </message>
    <message>
        <source>The time “%1” is not a number of seconds such as 4 or 4.5, with at most three decimals.</source>
        <translation>Die Zeit „%1“ ist keine Zahl von Sekunden wie 4 oder 4.5 mit höchstens drei Nachkommastellen.</translation>
    </message>
    <message>
        <source>The frames per second “%1” are not a whole number from 1 to 1000.</source>
        <translation>Die Bilder pro Sekunde „%1“ sind keine ganze Zahl von 1 bis 1000.</translation>
    </message>
    <message>
        <source>--fps is for --fit only.</source>
        <translation>--fps gilt nur für --fit.</translation>
    </message>
    <message>
        <source>--fit chooses the wait: give --fit or --wait, not both.</source>
        <translation>--fit wählt die Wartezeit: --fit oder --wait angeben, nicht beides.</translation>
    </message>
    <message>
        <source>The script cannot fit into %1 s: even a wait of one frame for each step is longer.</source>
        <translation>Das Skript passt nicht in %1 s: Schon eine Wartezeit von einem Bild je Schritt ist länger.</translation>
    </message>
    <message numerus="yes">
        <source>It fits, %n frames under the time.</source>
        <translation>
            <numerusform>Es passt, %n Bild unter der Zeit.</numerusform>
            <numerusform>Es passt, %n Bilder unter der Zeit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %n frames over the time.</source>
        <translation>
            <numerusform>Es ist %n Bild über der Zeit.</numerusform>
            <numerusform>Es ist %n Bilder über der Zeit.</numerusform>
        </translation>
    </message>
</context>
</TS>
