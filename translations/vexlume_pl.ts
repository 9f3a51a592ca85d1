<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write a script without opening the window: what Create script and Save As write from an empty editor.</source>
        <translation>Zapisz skrypt bez otwierania okna: to, co „Utwórz skrypt” i „Zapisz jako” zapisują z pustego edytora.</translation>
    </message>
    <message>
        <source>The clan tag (%1).</source>
        <translation>Tag klanu (%1).</translation>
    </message>
    <message>
        <source>The name (%1).</source>
        <translation>Nick (%1).</translation>
    </message>
    <message>
        <source>The number of steps, -32768 to 32767 (%1).</source>
        <translation>Liczba kroków, od -32768 do 32767 (%1).</translation>
    </message>
    <message>
        <source>The wait of each step (%1).</source>
        <translation>Odstęp każdego kroku (%1).</translation>
    </message>
    <message>
        <source>The file to write; standard output without it or with -.</source>
        <translation>Plik do zapisania; bez niego lub z - standardowe wyjście.</translation>
    </message>
    <message>
        <source>Colour every name by a pattern, as Colour names does: cycle, wave, sweep or random.</source>
        <translation>Pokoloruj każdy nick według wzoru, jak „Koloruj nicki”: cycle, wave, sweep lub random.</translation>
    </message>
    <message>
        <source>The colour digits of the pattern, in order (1234567).</source>
        <translation>Cyfry kolorów wzoru, po kolei (1234567).</translation>
    </message>
    <message>
        <source>For the random pattern: the same seed gives the same script (a seed of its own).</source>
        <translation>Dla wzoru random: to samo ziarno daje ten sam skrypt (własne ziarno).</translation>
    </message>
    <message>
        <source>Writes flashing-name scripts for the game&apos;s console.</source>
        <translation>Zapisuje skrypty migającego nicku dla konsoli gry.</translation>
    </message>
    <message>
        <source>Files to open, as File &gt; Open does.</source>
        <translation>Pliki do otwarcia, jak Plik &gt; Otwórz.</translation>
    </message>
    <message>
        <source>Choose the wait that makes the script last this long, as Play times it, without going over.</source>
        <translation>Wybierz czekanie, przy którym skrypt trwa najwyżej tyle, ile mierzy odtwarzanie.</translation>
    </message>
    <message>
        <source>The frames per second the game runs at, for --fit (60).</source>
        <translation>Klatki na sekundę, z jakimi działa gra, dla --fit (60).</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Wyświetla pomoc wraz z opcjami właściwymi dla Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla informacje o wersji.</translation>
    </message>
</context>
<context>
    <name>QsciScintilla</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>vexlume::ColourNamesDialog</name>
    <message>
        <source>Colours: none</source>
        <translation>Kolory: brak</translation>
    </message>
    <message>
        <source>Colours: %1</source>
        <translation>Kolory: %1</translation>
    </message>
    <message>
        <source>Colour names</source>
        <translation>Koloruj nicki</translation>
    </message>
    <message>
        <source>&amp;Pattern</source>
        <translation>&amp;Wzór</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cykl</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Biegnące światło</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowy</translation>
    </message>
    <message>
        <source>Colours, in order (a click adds one)</source>
        <translation>Kolory, po kolei (kliknięcie dodaje jeden)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Wy&amp;czyść</translation>
    </message>
    <message>
        <source>The first three names</source>
        <translation>Pierwsze trzy nicki</translation>
    </message>
    <message>
        <source>Adds its colour to the end of the list</source>
        <translation>Dodaje ten kolor na koniec listy</translation>
    </message>
</context>
<context>
    <name>vexlume::Colours</name>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>błękitny</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>ciemnoczerwony</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarny</translation>
    </message>
</context>
<context>
    <name>vexlume::Form1</name>
    <message>
        <source>Vexlume 2 Flashing Name Script Maker</source>
        <translation>Vexlume 2 Kreator skryptów migającego nicku</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skrypt</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear selected</source>
        <translation>Wyczyść zaznaczenie</translation>
    </message>
    <message>
        <source>Create script</source>
        <translation>Utwórz skrypt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Colour names…</source>
        <translation>Koloruj nicki…</translation>
    </message>
    <message>
        <source>Play script</source>
        <translation>Odtwórz skrypt</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Baner</translation>
    </message>
    <message>
        <source>Vexlume Script Maker Options</source>
        <translation>Opcje Vexlume Script Maker</translation>
    </message>
    <message>
        <source>Clan tag</source>
        <translation>Tag klanu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nick</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Kroki</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Odstęp</translation>
    </message>
    <message>
        <source>Puts its code in at the caret</source>
        <translation>Wstawia ten kod w miejscu kursora</translation>
    </message>
    <message>
        <source>Copy script</source>
        <translation>Kopiuj skrypt</translation>
    </message>
    <message>
        <source>Copy console lines</source>
        <translation>Kopiuj linie konsoli</translation>
    </message>
    <message>
        <source>Copied the script as Save As writes it.</source>
        <translation>Skopiowano skrypt tak, jak zapisuje go Zapisz jako.</translation>
    </message>
    <message>
        <source>Save the script first: the console lines name its file.</source>
        <translation>Najpierw zapisz skrypt: linie konsoli podają nazwę jego pliku.</translation>
    </message>
    <message>
        <source>Copied the console lines for %1.</source>
        <translation>Skopiowano linie konsoli dla %1.</translation>
    </message>
</context>
<context>
    <name>vexlume::Form2</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Vexlume Flashing Name                    Script Maker</source>
        <comment>spaces wrap the rest onto a second line</comment>
        <translation>Vexlume Kreator skryptów                    migającego nicku</translation>
    </message>
    <message>
        <source>Created By: %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>vexlume::Form3</name>
    <message>
        <source>I made Vexlume 2 Flashing Name Maker not only for myself, but for everyone who wants a flashing name without all the work. Writing these scripts by hand takes a long time and gets frustrating fast. This program makes it easy: instead of typing a colour code such as ^3 by hand, you just click on a colour.</source>
        <translation>Zrobiłem Vexlume 2 Flashing Name Maker nie tylko dla siebie, ale dla każdego, kto chce migający nick bez całej tej pracy. Pisanie tych skryptów ręcznie zajmuje dużo czasu i szybko frustruje. Ten program to ułatwia: zamiast wpisywać ręcznie kod koloru, taki jak ^3, po prostu klikasz kolor.</translation>
    </message>
    <message>
        <source>Some might ask what does this do. It is a script maker for a flashing name: at the end of a map you press a key and your name quickly changes, flashing different colours on the scoreboard.</source>
        <translation>Ktoś może zapytać, co to robi. To kreator skryptów migającego nicku: na końcu mapy naciskasz klawisz, a twój nick szybko się zmienia, migając różnymi kolorami na tablicy wyników.</translation>
    </message>
    <message>
        <source>To Start - first set your clan tag, your game name, the steps and the wait. If you are not in a clan, just leave the clan box blank. The steps are how many times your name flashes a different colour; bear in mind that the scoreboard at the end of each map only stays up for a limited time. The wait is how long each name stays while it is switching. Then choose Edit-&gt;Create Script and the script is written into the text box. Now click anywhere in a name and click one of the colours: the colour symbol goes where the blinking cursor is. If you have any problems, write to me at vx@example.com. This is Version %1, and new features may come later.</source>
        <translation>Na początek ustaw tag klanu, swój nick w grze, kroki i odstęp. Jeśli nie jesteś w klanie, zostaw pole klanu puste. Kroki to liczba razy, ile twój nick mignie innym kolorem; pamiętaj, że tablica wyników na końcu każdej mapy jest widoczna tylko przez ograniczony czas. Odstęp to, jak długo każdy nick zostaje, gdy się zmienia. Potem wybierz Edycja-&gt;Utwórz skrypt, a skrypt zostanie wpisany do pola tekstowego. Teraz kliknij w dowolne miejsce nicku, a potem jeden z kolorów: symbol koloru trafi tam, gdzie miga kursor. Jeśli masz jakiś problem, napisz do mnie na vx@example.com. To jest wersja %1, a nowe funkcje mogą pojawić się później.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
</context>
<context>
    <name>vexlume::PlayWindow</name>
    <message>
        <source>Play</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>&amp;Frames per second</source>
        <translation>&amp;Klatki na sekundę</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>No “set name” line to play.</source>
        <translation>Brak wiersza „set name” do odtworzenia.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>the button</comment>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>&amp;Time to fit, in seconds</source>
        <translation>&amp;Czas do dopasowania, w sekundach</translation>
    </message>
    <message>
        <source>&amp;Set the waits</source>
        <translation>&amp;Ustaw czekania</translation>
    </message>
    <message>
        <source>Console &amp;key</source>
        <translation>Kl&amp;awisz konsoli</translation>
    </message>
    <message>
        <source>&amp;Copy console lines</source>
        <translation>Kopiuj &amp;linie konsoli</translation>
    </message>
    <message>
        <source>A wait of %1 for each step fits it.</source>
        <translation>Pasuje czekanie %1 w każdym kroku.</translation>
    </message>
    <message>
        <source>No wait of one frame or more fits it.</source>
        <translation>Nie pasuje żadne czekanie od jednej klatki wzwyż.</translation>
    </message>
    <message>
        <source>Steps of its wait that fit it: %1.</source>
        <translation>Kroki jego czekania, które pasują: %1.</translation>
    </message>
</context>
<context>
    <name>vexlume::ToolkitOptions</name>
    <message>
        <source>The style of the window&apos;s controls, such as fusion.</source>
        <translation>Styl kontrolek okna, na przykład fusion.</translation>
    </message>
    <message>
        <source>A file of a style sheet for the window.</source>
        <translation>Plik arkusza stylów dla okna.</translation>
    </message>
</context>
<context>
    <name>vexlume::messages</name>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Create script</source>
        <translation>Utwórz skrypt</translation>
    </message>
    <message>
        <source>Colour names</source>
        <translation>Koloruj nicki</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Upuść</translation>
    </message>
    <message>
        <source>Play script</source>
        <translation>Odtwórz skrypt</translation>
    </message>
    <message>
        <source>paste the text</source>
        <translation>wkleić tekst</translation>
    </message>
    <message>
        <source>add the dropped text</source>
        <translation>dodać upuszczony tekst</translation>
    </message>
    <message>
        <source>create the script</source>
        <translation>utworzyć skrypt</translation>
    </message>
    <message>
        <source>colour the names</source>
        <translation>pokolorować nicki</translation>
    </message>
    <message>
        <source>play the script</source>
        <translation>odtworzyć skrypt</translation>
    </message>
    <message>
        <source>There is no “set name” line to colour here.

Select the lines to colour, or select nothing to colour every name of the script.</source>
        <translation>Nie ma tu wiersza „set name” do pokolorowania.

Zaznacz wiersze do pokolorowania albo nie zaznaczaj niczego, by pokolorować każdy nick skryptu.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The script has changes that were not saved.

Save them before the window closes?</source>
        <translation>Skrypt ma zmiany, które nie zostały zapisane.

Zapisać je przed zamknięciem okna?</translation>
    </message>
    <message>
        <source>Adding the file to the script…</source>
        <translation>Dodawanie pliku do skryptu…</translation>
    </message>
    <message>
        <source>Writing the script…</source>
        <translation>Zapisywanie skryptu…</translation>
    </message>
    <message>
        <source>Creating the script…</source>
        <translation>Tworzenie skryptu…</translation>
    </message>
    <message>
        <source>Colouring the names…</source>
        <translation>Kolorowanie nicków…</translation>
    </message>
    <message>
        <source>This code is inside “set name”: the game will not set this name. Ctrl+Z takes it back.</source>
        <translation>Ten kod jest wewnątrz „set name”: gra nie ustawi tego nicku. Ctrl+Z go cofa.</translation>
    </message>
    <message numerus="yes">
        <source>%n characters (%1 shown)</source>
        <translation>
            <numerusform>%n znak (widocznych: %1)</numerusform>
            <numerusform>%n znaki (widocznych: %1)</numerusform>
            <numerusform>%n znaków (widocznych: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %3 s at %4</source>
        <translation>%1, %2: %3 s przy %4</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n nick</numerusform>
            <numerusform>%n nicki</numerusform>
            <numerusform>%n nicków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n klatka</numerusform>
            <numerusform>%n klatki</numerusform>
            <numerusform>%n klatek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames per second</source>
        <translation>
            <numerusform>%n klatce na sekundę</numerusform>
            <numerusform>%n klatkach na sekundę</numerusform>
            <numerusform>%n klatkach na sekundę</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the selection has %1, so no letter shows every colour.</source>
        <translation>
            <numerusform>Pełny przebieg, każda litera w każdym kolorze, trwa %n krok; zaznaczenie ma %1, więc żadna litera nie pokaże każdego koloru.</numerusform>
            <numerusform>Pełny przebieg, każda litera w każdym kolorze, trwa %n kroki; zaznaczenie ma %1, więc żadna litera nie pokaże każdego koloru.</numerusform>
            <numerusform>Pełny przebieg, każda litera w każdym kolorze, trwa %n kroków; zaznaczenie ma %1, więc żadna litera nie pokaże każdego koloru.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the selection has %1.</source>
        <translation>
            <numerusform>Pełny przebieg, każda litera w każdym kolorze, trwa %n krok; zaznaczenie ma %1.</numerusform>
            <numerusform>Pełny przebieg, każda litera w każdym kolorze, trwa %n kroki; zaznaczenie ma %1.</numerusform>
            <numerusform>Pełny przebieg, każda litera w każdym kolorze, trwa %n kroków; zaznaczenie ma %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the script has %1, so no letter shows every colour.</source>
        <translation>
            <numerusform>Pełny przebieg, każda litera w każdym kolorze, trwa %n krok; skrypt ma %1, więc żadna litera nie pokaże każdego koloru.</numerusform>
            <numerusform>Pełny przebieg, każda litera w każdym kolorze, trwa %n kroki; skrypt ma %1, więc żadna litera nie pokaże każdego koloru.</numerusform>
            <numerusform>Pełny przebieg, każda litera w każdym kolorze, trwa %n kroków; skrypt ma %1, więc żadna litera nie pokaże każdego koloru.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the script has %1.</source>
        <translation>
            <numerusform>Pełny przebieg, każda litera w każdym kolorze, trwa %n krok; skrypt ma %1.</numerusform>
            <numerusform>Pełny przebieg, każda litera w każdym kolorze, trwa %n kroki; skrypt ma %1.</numerusform>
            <numerusform>Pełny przebieg, każda litera w każdym kolorze, trwa %n kroków; skrypt ma %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the selection has %1.</source>
        <translation>
            <numerusform>Pełny przebieg po %n literze pierwszego nicku trwa %n krok; zaznaczenie ma %1.</numerusform>
            <numerusform>Pełny przebieg po %n literach pierwszego nicku trwa %n kroki; zaznaczenie ma %1.</numerusform>
            <numerusform>Pełny przebieg po %n literach pierwszego nicku trwa %n kroków; zaznaczenie ma %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the script has %1.</source>
        <translation>
            <numerusform>Pełny przebieg po %n literze pierwszego nicku trwa %n krok; skrypt ma %1.</numerusform>
            <numerusform>Pełny przebieg po %n literach pierwszego nicku trwa %n kroki; skrypt ma %1.</numerusform>
            <numerusform>Pełny przebieg po %n literach pierwszego nicku trwa %n kroków; skrypt ma %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the selection has %1, so %2.</source>
        <translation>
            <numerusform>Pełny przebieg po %n literze pierwszego nicku trwa %n krok; zaznaczenie ma %1, więc %2.</numerusform>
            <numerusform>Pełny przebieg po %n literach pierwszego nicku trwa %n kroki; zaznaczenie ma %1, więc %2.</numerusform>
            <numerusform>Pełny przebieg po %n literach pierwszego nicku trwa %n kroków; zaznaczenie ma %1, więc %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the script has %1, so %2.</source>
        <translation>
            <numerusform>Pełny przebieg po %n literze pierwszego nicku trwa %n krok; skrypt ma %1, więc %2.</numerusform>
            <numerusform>Pełny przebieg po %n literach pierwszego nicku trwa %n kroki; skrypt ma %1, więc %2.</numerusform>
            <numerusform>Pełny przebieg po %n literach pierwszego nicku trwa %n kroków; skrypt ma %1, więc %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letters are never lit</source>
        <translation>
            <numerusform>%n litera nigdy nie świeci</numerusform>
            <numerusform>%n litery nigdy nie świecą</numerusform>
            <numerusform>%n liter nigdy nie świeci</numerusform>
        </translation>
    </message>
    <message>
        <source>Cycle uses %1: each name all in one colour, the next of the list at each step.</source>
        <translation>Cykl używa %1: każdy nick cały w jednym kolorze, w każdym kroku następnym z listy.</translation>
    </message>
    <message>
        <source>Random uses %1: each letter in one of them, never in the colour of the letter before it.</source>
        <translation>Wzór „Losowy” używa %1: każda litera w jednym z nich, nigdy w kolorze litery przed nią.</translation>
    </message>
    <message>
        <source>Wave uses %1, moved one letter on at each step.</source>
        <translation>Fala używa %1, przesuniętych o jedną literę w każdym kroku.</translation>
    </message>
    <message>
        <source>Sweep needs two colours: with %1 alone, every letter is in it and none is lit.</source>
        <translation>Biegnące światło potrzebuje dwóch kolorów: z samym %1 każda litera jest w nim i żadna nie świeci.</translation>
    </message>
    <message>
        <source>Sweep uses the first two colours, %1 and %2: one letter lit in the second, one letter on at each step.</source>
        <translation>Biegnące światło używa dwóch pierwszych kolorów, %1 i %2: jedna litera świeci w drugim, w każdym kroku o jedną literę dalej.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, nie plik</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>to potok nazwany, nie plik</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>to gniazdo, nie plik</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>to urządzenie, nie plik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, the most Open reads</source>
        <translation>jest większy niż %1 MB, najwięcej, ile czyta Otwórz</translation>
    </message>
    <message>
        <source>the file system took no more data</source>
        <translation>system plików nie przyjął więcej danych</translation>
    </message>
    <message>
        <source>it belongs to another owner or group, which the saved file could not keep (%1)</source>
        <translation>należy do innego właściciela lub grupy, których zapisany plik nie mógł zachować (%1)</translation>
    </message>
    <message>
        <source>its folder “%1” does not exist</source>
        <translation>jego folder „%1” nie istnieje</translation>
    </message>
    <message>
        <source>its folder “%1” takes no new file, and a save writes the new file there first (%2)</source>
        <translation>jego folder „%1” nie przyjmuje nowych plików, a zapis najpierw tam zapisuje nowy plik (%2)</translation>
    </message>
    <message>
        <source>another file took its place while it was being saved</source>
        <translation>inny plik zajął jego miejsce podczas zapisu</translation>
    </message>
    <message>
        <source>the script would then hold more than %1 characters, the most it holds</source>
        <translation>skrypt miałby wtedy więcej niż %1 znaków, najwięcej, ile mieści</translation>
    </message>
    <message>
        <source>its name has characters the system&apos;s encoding (%1) cannot hold, so it could be another file</source>
        <translation>jego nazwa ma znaki, których kodowanie systemu (%1) nie obsługuje, więc mógłby to być inny plik</translation>
    </message>
    <message>
        <source>its access list or extended attributes could not be kept (%1)</source>
        <translation>nie udało się zachować jego listy dostępu lub atrybutów rozszerzonych (%1)</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2.

Nothing was written; the script is still in the editor.</source>
        <translation>Nie udało się zapisać „%1”: %2.

Nic nie zostało zapisane; skrypt jest nadal w edytorze.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2. Nothing was written.</source>
        <translation>Nie udało się zapisać „%1”: %2. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2

The file on disk was not changed; the script is still in the editor.</source>
        <translation>Nie udało się zapisać „%1”: %2

Plik na dysku nie został zmieniony; skrypt jest nadal w edytorze.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2 The file on disk was not changed.</source>
        <translation>Nie udało się zapisać „%1”: %2 Plik na dysku nie został zmieniony.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2

The file has other names (hard links), so it was written in place, and its old text could not be put back: the old text is kept in “%3”; the script is still in the editor.</source>
        <translation>Nie udało się zapisać „%1”: %2

Plik ma inne nazwy (dowiązania twarde), więc został zapisany na miejscu, a jego starego tekstu nie udało się przywrócić: stary tekst jest zachowany w „%3”; skrypt jest nadal w edytorze.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2 The file has other names (hard links), so it was written in place, and its old text could not be put back: the old text is kept in “%3”.</source>
        <translation>Nie udało się zapisać „%1”: %2 Plik ma inne nazwy (dowiązania twarde), więc został zapisany na miejscu, a jego starego tekstu nie udało się przywrócić: stary tekst jest zachowany w „%3”.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2

The script was not changed.</source>
        <translation>Nie udało się otworzyć „%1”: %2

Skrypt nie został zmieniony.</translation>
    </message>
    <message>
        <source>Could not open “%1”: it is on another computer, “%2”, and only this computer&apos;s files can be added.

The script was not changed.</source>
        <translation>Nie udało się otworzyć „%1”: jest na innym komputerze, „%2”, a dodać można tylko pliki tego komputera.

Skrypt nie został zmieniony.</translation>
    </message>
    <message>
        <source>Some characters of “%1” were not valid text in the system&apos;s encoding (%2): replaced, they cannot be saved back as they were.

Add it with those characters replaced by “�”?</source>
        <translation>Niektóre znaki „%1” nie były poprawnym tekstem w kodowaniu systemu (%2): po zastąpieniu nie da się ich zapisać z powrotem tak, jak były.

Dodać plik z tymi znakami zastąpionymi przez „�”?</translation>
    </message>
    <message>
        <source>Some characters of the script cannot be written in the system&apos;s encoding (%1) and would be lost.

Save anyway?</source>
        <translation>Niektórych znaków skryptu nie da się zapisać w kodowaniu systemu (%1) i zostałyby utracone.

Zapisać mimo to?</translation>
    </message>
    <message>
        <source>The Steps value “%1” is out of range.

Steps must be a number from -32768 to 32767.</source>
        <translation>Wartość pola Kroki „%1” jest poza zakresem.

Kroki muszą być liczbą od -32768 do 32767.</translation>
    </message>
    <message>
        <source>This script would be too large for the editor: one Create script writes at most %1 characters.

Use fewer steps or a shorter clan tag, name or wait.</source>
        <translation>Ten skrypt byłby za duży dla edytora: jedno „Utwórz skrypt” zapisuje najwyżej %1 znaków.

Użyj mniej kroków albo krótszego tagu klanu, nicku lub odstępu.</translation>
    </message>
    <message>
        <source>The script would be too large: it holds at most %1 characters.

Save it and clear the editor, or add less at a time.</source>
        <translation>Skrypt byłby za duży: mieści najwyżej %1 znaków.

Zapisz go i wyczyść edytor albo dodawaj mniej naraz.</translation>
    </message>
    <message>
        <source>There is not enough memory to %1.

The script was not changed.</source>
        <translation>Za mało pamięci, by %1.

Skrypt nie został zmieniony.</translation>
    </message>
    <message>
        <source>There is not enough memory to open “%1”.

The script was not changed.</source>
        <translation>Za mało pamięci, by otworzyć „%1”.

Skrypt nie został zmieniony.</translation>
    </message>
    <message>
        <source>There is not enough memory to save “%1”.

The file on disk was not changed; the script is still in the editor.</source>
        <translation>Za mało pamięci, by zapisać „%1”.

Plik na dysku nie został zmieniony; skrypt jest nadal w edytorze.</translation>
    </message>
    <message>
        <source>the program was ended by %1</source>
        <translation>program został zakończony przez %1</translation>
    </message>
    <message>
        <source>Could not write the script to standard output: %1</source>
        <translation>Nie udało się zapisać skryptu na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>Some characters of the script cannot be written in the system&apos;s encoding (%1). Nothing was written.</source>
        <translation>Niektórych znaków skryptu nie da się zapisać w kodowaniu systemu (%1). Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>cannot connect to the display: none is set (DISPLAY is empty); --create and --help work without one.</source>
        <translation>nie można połączyć się z ekranem: żaden nie jest ustawiony (DISPLAY jest puste); --create i --help działają bez niego.</translation>
    </message>
    <message>
        <source>cannot connect to the display “%1”: no window system answers there; --create and --help work without one.</source>
        <translation>nie można połączyć się z ekranem „%1”: żaden system okien tam nie odpowiada; --create i --help działają bez niego.</translation>
    </message>
    <message>
        <source>the window system could not start: %1 --create and --help work without one.</source>
        <translation>nie udało się uruchomić systemu okien: %1 --create i --help działają bez niego.</translation>
    </message>
    <message>
        <source>There is no pattern “%1”: the patterns are cycle, wave, sweep and random.</source>
        <translation>Nie ma wzoru „%1”: wzory to cycle, wave, sweep i random.</translation>
    </message>
    <message>
        <source>The --%1 value “%2” is not text in the system&apos;s encoding (%3): the bytes shown as “�” are not characters there.</source>
        <translation>Wartość „%2” opcji --%1 nie jest tekstem w kodowaniu systemu (%3): bajty pokazane jako „�” nie są w nim znakami.</translation>
    </message>
    <message>
        <source>The colours “%1” are not a list of colour digits: give one or more of 0 to 9, such as 1234567.</source>
        <translation>Kolory „%1” nie są listą cyfr kolorów: podaj jedną lub więcej od 0 do 9, np. 1234567.</translation>
    </message>
    <message>
        <source>The seed “%1” is not a whole number from 0 to 4294967295 written in the digits 0 to 9.</source>
        <translation>Ziarno „%1” nie jest liczbą całkowitą od 0 do 4294967295 zapisaną cyframi od 0 do 9.</translation>
    </message>
    <message>
        <source>Saved “%1”, but the copy of its old text beside it, “%2”, could not be removed: %3

The file holds the script; remove that copy yourself.</source>
        <translation>Zapisano „%1”, ale nie udało się usunąć kopii jego starego tekstu obok, „%2”: %3

Plik zawiera skrypt; usuń tę kopię samodzielnie.</translation>
    </message>
    <message>
        <source>Saved “%1”, but the copy of its old text beside it, “%2”, could not be removed: %3</source>
        <translation>Zapisano „%1”, ale nie udało się usunąć kopii jego starego tekstu obok, „%2”: %3</translation>
    </message>
    <message>
        <source>Saved “%1”, but its folder could not be synced to disk: %2

The file holds the script, but whether the save would survive a power cut now is not known.</source>
        <translation>Zapisano „%1”, ale nie udało się zsynchronizować jego folderu z dyskiem: %2

Plik zawiera skrypt, ale nie wiadomo, czy zapis przetrwałby teraz awarię zasilania.</translation>
    </message>
    <message>
        <source>Saved “%1”, but its folder could not be synced to disk: %2 Whether the save would survive a power cut now is not known.</source>
        <translation>Zapisano „%1”, ale nie udało się zsynchronizować jego folderu z dyskiem: %2 Nie wiadomo, czy zapis przetrwałby teraz awarię zasilania.</translation>
    </message>
    <message>
        <source>%1, %2: %3 min %4 s at %5</source>
        <translation>%1, %2: %3 min %4 s przy %5</translation>
    </message>
    <message>
        <source>it names the descriptor %1, which the program was not started with</source>
        <translation>to deskryptor %1, którego program nie otrzymał przy uruchomieniu</translation>
    </message>
    <message>
        <source>--create opens no files, and “%1” is not an option.</source>
        <translation>--create nie otwiera plików, a „%1” nie jest opcją.</translation>
    </message>
    <message>
        <source>--tag, --name, --steps, --wait, --output, --pattern, --colours and --seed need --create.</source>
        <translation>--tag, --name, --steps, --wait, --output, --pattern, --colours i --seed wymagają --create.</translation>
    </message>
    <message>
        <source>--colours and --seed need --pattern.</source>
        <translation>--colours i --seed wymagają --pattern.</translation>
    </message>
    <message>
        <source>--seed is for --pattern random only.</source>
        <translation>--seed działa tylko z --pattern random.</translation>
    </message>
    <message>
        <source>The --%1 value holds a line break or another control character, which a line of the script cannot hold.</source>
        <translation>Wartość opcji --%1 zawiera znak nowego wiersza lub inny znak sterujący, którego wiersz skryptu nie może zawierać.</translation>
    </message>
    <message>
        <source>The --steps value “%1” does not start with a number: Steps must be a number from -32768 to 32767.</source>
        <translation>Wartość „%1” opcji --steps nie zaczyna się od liczby: Kroki muszą być liczbą od -32768 do 32767.</translation>
    </message>
    <message>
        <source>The --output value is empty: give a file name, or - for standard output.</source>
        <translation>Wartość opcji --output jest pusta: podaj nazwę pliku albo - dla standardowego wyjścia.</translation>
    </message>
    <message>
        <source>Try ‘%1 --help’ for more information.</source>
        <translation>Spróbuj „%1 --help”, aby uzyskać więcej informacji.</translation>
    </message>
    <message>
        <source>This code is inside “wait”: the game will not wait as this line says. Ctrl+Z takes it back.</source>
        <translation>Ten kod jest wewnątrz „wait”: gra nie odczeka tak, jak mówi ta linia. Ctrl+Z go cofa.</translation>
    </message>
    <message>
        <source>The time “%1” is not a number of seconds such as 4 or 4.5, with at most three decimals.</source>
        <translation>Czas „%1” nie jest liczbą sekund, taką jak 4 lub 4.5, z najwyżej trzema miejscami po przecinku.</translation>
    </message>
    <message>
        <source>The frames per second “%1” are not a whole number from 1 to 1000.</source>
        <translation>Klatki na sekundę „%1” nie są liczbą całkowitą od 1 do 1000.</translation>
    </message>
    <message>
        <source>--fps is for --fit only.</source>
        <translation>--fps działa tylko z --fit.</translation>
    </message>
    <message>
        <source>--fit chooses the wait: give --fit or --wait, not both.</source>
        <translation>--fit sam wybiera czekanie: podaj --fit albo --wait, nie oba.</translation>
    </message>
    <message>
        <source>The script cannot fit into %1 s: even a wait of one frame for each step is longer.</source>
        <translation>Skrypt nie zmieści się w %1 s: nawet czekanie jednej klatki na krok jest dłuższe.</translation>
    </message>
    <message numerus="yes">
        <source>It fits, %n frames under the time.</source>
        <translation>
            <numerusform>Pasuje, %n klatka poniżej czasu.</numerusform>
            <numerusform>Pasuje, %n klatki poniżej czasu.</numerusform>
            <numerusform>Pasuje, %n klatek poniżej czasu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %n frames over the time.</source>
        <translation>
            <numerusform>Przekracza czas o %n klatkę.</numerusform>
            <numerusform>Przekracza czas o %n klatki.</numerusform>
            <numerusform>Przekracza czas o %n klatek.</numerusform>
        </translation>
    </message>
</context>
</TS>
