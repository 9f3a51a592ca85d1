<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write a script without opening the window: what Create script and Save As write from an empty editor.</source>
        <translation>Записать скрипт, не открывая окна: то, что «Создать скрипт» и «Сохранить как» записывают из пустого редактора.</translation>
    </message>
    <message>
        <source>The clan tag (%1).</source>
        <translation>Тег клана (%1).</translation>
    </message>
    <message>
        <source>The name (%1).</source>
        <translation>Имя (%1).</translation>
    </message>
    <message>
        <source>The number of steps, -32768 to 32767 (%1).</source>
        <translation>Число шагов, от -32768 до 32767 (%1).</translation>
    </message>
    <message>
        <source>The wait of each step (%1).</source>
        <translation>Задержка каждого шага (%1).</translation>
    </message>
    <message>
        <source>The file to write; standard output without it or with -.</source>
        <translation>Файл для записи; без него или с - стандартный вывод.</translation>
    </message>
    <message>
        <source>Colour every name by a pattern, as Colour names does: cycle, wave, sweep or random.</source>
        <translation>Раскрасить каждое имя по шаблону, как «Раскрасить имена»: cycle, wave, sweep или random.</translation>
    </message>
    <message>
        <source>The colour digits of the pattern, in order (1234567).</source>
        <translation>Цифры цветов шаблона, по порядку (1234567).</translation>
    </message>
    <message>
        <source>For the random pattern: the same seed gives the same script (a seed of its own).</source>
        <translation>Для шаблона random: одно и то же зерно даёт один и тот же скрипт (своё зерно).</translation>
    </message>
    <message>
        <source>Writes flashing-name scripts for the game&apos;s console.</source>
        <translation>Пишет скрипты мигающего имени для консоли игры.</translation>
    </message>
    <message>
        <source>Files to open, as File &gt; Open does.</source>
        <translation>Файлы для открытия, как в Файл &gt; Открыть.</translation>
    </message>
    <message>
        <source>Choose the wait that makes the script last this long, as Play times it, without going over.</source>
        <translation>Выбрать ожидание, при котором скрипт длится не дольше этого времени, как его считает проигрывание.</translation>
    </message>
    <message>
        <source>The frames per second the game runs at, for --fit (60).</source>
        <translation>Кадров в секунду в игре, для --fit (60).</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Выводит справку по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Выводит справку, включая параметры Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Выводит сведения о версии.</translation>
    </message>
</context>
<context>
    <name>QsciScintilla</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>vexlume::ColourNamesDialog</name>
    <message>
        <source>Colours: none</source>
        <translation>Цвета: нет</translation>
    </message>
    <message>
        <source>Colours: %1</source>
        <translation>Цвета: %1</translation>
    </message>
    <message>
        <source>Colour names</source>
        <translation>Раскрасить имена</translation>
    </message>
    <message>
        <source>&amp;Pattern</source>
        <translation>&amp;Шаблон</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Волна</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Бегущий огонь</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайный</translation>
    </message>
    <message>
        <source>Colours, in order (a click adds one)</source>
        <translation>Цвета по порядку (щелчок добавляет один)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>The first three names</source>
        <translation>Первые три имени</translation>
    </message>
    <message>
        <source>Adds its colour to the end of the list</source>
        <translation>Добавляет этот цвет в конец списка</translation>
    </message>
</context>
<context>
    <name>vexlume::Colours</name>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>тёмно-красный</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
</context>
<context>
    <name>vexlume::Form1</name>
    <message>
        <source>Vexlume 2 Flashing Name Script Maker</source>
        <translation>Vexlume 2 Генератор скриптов мигающего имени</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Скрипт</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear selected</source>
        <translation>Удалить выделенное</translation>
    </message>
    <message>
        <source>Create script</source>
        <translation>Создать скрипт</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Colour names…</source>
        <translation>Раскрасить имена…</translation>
    </message>
    <message>
        <source>Play script</source>
        <translation>Воспроизвести скрипт</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Баннер</translation>
    </message>
    <message>
        <source>Vexlume Script Maker Options</source>
        <translation>Параметры Vexlume Script Maker</translation>
    </message>
    <message>
        <source>Clan tag</source>
        <translation>Тег клана</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Шаги</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Puts its code in at the caret</source>
        <translation>Вставляет этот код в позицию курсора</translation>
    </message>
    <message>
        <source>Copy script</source>
        <translation>Копировать скрипт</translation>
    </message>
    <message>
        <source>Copy console lines</source>
        <translation>Копировать строки консоли</translation>
    </message>
    <message>
        <source>Copied the script as Save As writes it.</source>
        <translation>Скрипт скопирован так же, как его записывает команда Сохранить как.</translation>
    </message>
    <message>
        <source>Save the script first: the console lines name its file.</source>
        <translation>Сначала сохраните скрипт: строки консоли называют его файл.</translation>
    </message>
    <message>
        <source>Copied the console lines for %1.</source>
        <translation>Строки консоли для %1 скопированы.</translation>
    </message>
</context>
<context>
    <name>vexlume::Form2</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Vexlume Flashing Name                    Script Maker</source>
        <comment>spaces wrap the rest onto a second line</comment>
        <translation>Vexlume Мигающее имя                    Генератор скриптов</translation>
    </message>
    <message>
        <source>Created By: %1</source>
        <translation>Автор: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>Эл. почта: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>vexlume::Form3</name>
    <message>
        <source>I made Vexlume 2 Flashing Name Maker not only for myself, but for everyone who wants a flashing name without all the work. Writing these scripts by hand takes a long time and gets frustrating fast. This program makes it easy: instead of typing a colour code such as ^3 by hand, you just click on a colour.</source>
        <translation>Я сделал Vexlume 2 Flashing Name Maker не только для себя, но и для всех, кто хочет мигающее имя без лишней работы. Писать такие скрипты вручную долго, и это быстро надоедает. Эта программа всё упрощает: вместо того чтобы вручную набирать код цвета, например ^3, вы просто щёлкаете по цвету.</translation>
    </message>
    <message>
        <source>Some might ask what does this do. It is a script maker for a flashing name: at the end of a map you press a key and your name quickly changes, flashing different colours on the scoreboard.</source>
        <translation>Кто-то спросит, что это делает. Это создатель скриптов для мигающего имени: в конце карты вы нажимаете клавишу, и ваше имя быстро меняется, мигая разными цветами на табло.</translation>
    </message>
    <message>
        <source>To Start - first set your clan tag, your game name, the steps and the wait. If you are not in a clan, just leave the clan box blank. The steps are how many times your name flashes a different colour; bear in mind that the scoreboard at the end of each map only stays up for a limited time. The wait is how long each name stays while it is switching. Then choose Edit-&gt;Create Script and the script is written into the text box. Now click anywhere in a name and click one of the colours: the colour symbol goes where the blinking cursor is. If you have any problems, write to me at vx@example.com. This is Version %1, and new features may come later.</source>
        <translation>Для начала задайте тег клана, своё имя в игре, шаги и задержку. Если вы не в клане, просто оставьте поле клана пустым. Шаги — это сколько раз ваше имя мигнёт другим цветом; помните, что табло в конце каждой карты видно лишь ограниченное время. Задержка — это сколько держится каждое имя, пока оно меняется. Затем выберите Правка-&gt;Создать скрипт, и скрипт будет записан в текстовое поле. Теперь щёлкните в любом месте имени и затем по одному из цветов: символ цвета встанет туда, где мигает курсор. Если возникнут проблемы, пишите мне на vx@example.com. Это версия %1, и позже могут появиться новые функции.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст справки</translation>
    </message>
</context>
<context>
    <name>vexlume::PlayWindow</name>
    <message>
        <source>Play</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>&amp;Frames per second</source>
        <translation>&amp;Кадров в секунду</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>No “set name” line to play.</source>
        <translation>Нет строки «set name» для воспроизведения.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>the button</comment>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>&amp;Time to fit, in seconds</source>
        <translation>Нужное &amp;время, в секундах</translation>
    </message>
    <message>
        <source>&amp;Set the waits</source>
        <translation>&amp;Задать ожидания</translation>
    </message>
    <message>
        <source>Console &amp;key</source>
        <translation>Клави&amp;ша консоли</translation>
    </message>
    <message>
        <source>&amp;Copy console lines</source>
        <translation>Копировать &amp;строки консоли</translation>
    </message>
    <message>
        <source>A wait of %1 for each step fits it.</source>
        <translation>Подходит ожидание %1 на каждый шаг.</translation>
    </message>
    <message>
        <source>No wait of one frame or more fits it.</source>
        <translation>Не подходит никакое ожидание от одного кадра.</translation>
    </message>
    <message>
        <source>Steps of its wait that fit it: %1.</source>
        <translation>Шагов с его ожиданием, которые подходят: %1.</translation>
    </message>
</context>
<context>
    <name>vexlume::ToolkitOptions</name>
    <message>
        <source>The style of the window&apos;s controls, such as fusion.</source>
        <translation>Стиль элементов управления окна, например fusion.</translation>
    </message>
    <message>
        <source>A file of a style sheet for the window.</source>
        <translation>Файл таблицы стилей для окна.</translation>
    </message>
</context>
<context>
    <name>vexlume::messages</name>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Create script</source>
        <translation>Создать скрипт</translation>
    </message>
    <message>
        <source>Colour names</source>
        <translation>Раскрасить имена</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>Play script</source>
        <translation>Воспроизвести скрипт</translation>
    </message>
    <message>
        <source>paste the text</source>
        <translation>вставить текст</translation>
    </message>
    <message>
        <source>add the dropped text</source>
        <translation>добавить перетащенный текст</translation>
    </message>
    <message>
        <source>create the script</source>
        <translation>создать скрипт</translation>
    </message>
    <message>
        <source>colour the names</source>
        <translation>раскрасить имена</translation>
    </message>
    <message>
        <source>play the script</source>
        <translation>воспроизвести скрипт</translation>
    </message>
    <message>
        <source>There is no “set name” line to colour here.

Select the lines to colour, or select nothing to colour every name of the script.</source>
        <translation>Здесь нет строки «set name» для раскраски.

Выделите строки для раскраски или ничего не выделяйте, чтобы раскрасить все имена скрипта.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The script has changes that were not saved.

Save them before the window closes?</source>
        <translation>В скрипте есть несохранённые изменения.

Сохранить их перед закрытием окна?</translation>
    </message>
    <message>
        <source>Adding the file to the script…</source>
        <translation>Добавление файла в скрипт…</translation>
    </message>
    <message>
        <source>Writing the script…</source>
        <translation>Запись скрипта…</translation>
    </message>
    <message>
        <source>Creating the script…</source>
        <translation>Создание скрипта…</translation>
    </message>
    <message>
        <source>Colouring the names…</source>
        <translation>Раскраска имён…</translation>
    </message>
    <message>
        <source>This code is inside “set name”: the game will not set this name. Ctrl+Z takes it back.</source>
        <translation>Этот код внутри «set name»: игра не установит это имя. Ctrl+Z отменяет его.</translation>
    </message>
    <message numerus="yes">
        <source>%n characters (%1 shown)</source>
        <translation>
            <numerusform>%n символ (видно %1)</numerusform>
            <numerusform>%n символа (видно %1)</numerusform>
            <numerusform>%n символов (видно %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %3 s at %4</source>
        <translation>%1, %2: %3 с при %4</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n имя</numerusform>
            <numerusform>%n имени</numerusform>
            <numerusform>%n имён</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n кадр</numerusform>
            <numerusform>%n кадра</numerusform>
            <numerusform>%n кадров</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames per second</source>
        <translation>
            <numerusform>%n кадре в секунду</numerusform>
            <numerusform>%n кадрах в секунду</numerusform>
            <numerusform>%n кадрах в секунду</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the selection has %1, so no letter shows every colour.</source>
        <translation>
            <numerusform>Полный проход, каждая буква в каждом цвете, занимает %n шаг; в выделении %1, так что ни одна буква не покажет все цвета.</numerusform>
            <numerusform>Полный проход, каждая буква в каждом цвете, занимает %n шага; в выделении %1, так что ни одна буква не покажет все цвета.</numerusform>
            <numerusform>Полный проход, каждая буква в каждом цвете, занимает %n шагов; в выделении %1, так что ни одна буква не покажет все цвета.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the selection has %1.</source>
        <translation>
            <numerusform>Полный проход, каждая буква в каждом цвете, занимает %n шаг; в выделении %1.</numerusform>
            <numerusform>Полный проход, каждая буква в каждом цвете, занимает %n шага; в выделении %1.</numerusform>
            <numerusform>Полный проход, каждая буква в каждом цвете, занимает %n шагов; в выделении %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the script has %1, so no letter shows every colour.</source>
        <translation>
            <numerusform>Полный проход, каждая буква в каждом цвете, занимает %n шаг; в скрипте %1, так что ни одна буква не покажет все цвета.</numerusform>
            <numerusform>Полный проход, каждая буква в каждом цвете, занимает %n шага; в скрипте %1, так что ни одна буква не покажет все цвета.</numerusform>
            <numerusform>Полный проход, каждая буква в каждом цвете, занимает %n шагов; в скрипте %1, так что ни одна буква не покажет все цвета.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the script has %1.</source>
        <translation>
            <numerusform>Полный проход, каждая буква в каждом цвете, занимает %n шаг; в скрипте %1.</numerusform>
            <numerusform>Полный проход, каждая буква в каждом цвете, занимает %n шага; в скрипте %1.</numerusform>
            <numerusform>Полный проход, каждая буква в каждом цвете, занимает %n шагов; в скрипте %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the selection has %1.</source>
        <translation>
            <numerusform>Полный проход по %n букве первого имени занимает %n шаг; в выделении %1.</numerusform>
            <numerusform>Полный проход по %n буквам первого имени занимает %n шага; в выделении %1.</numerusform>
            <numerusform>Полный проход по %n буквам первого имени занимает %n шагов; в выделении %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the script has %1.</source>
        <translation>
            <numerusform>Полный проход по %n букве первого имени занимает %n шаг; в скрипте %1.</numerusform>
            <numerusform>Полный проход по %n буквам первого имени занимает %n шага; в скрипте %1.</numerusform>
            <numerusform>Полный проход по %n буквам первого имени занимает %n шагов; в скрипте %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the selection has %1, so %2.</source>
        <translation>
            <numerusform>Полный проход по %n букве первого имени занимает %n шаг; в выделении %1, так что %2.</numerusform>
            <numerusform>Полный проход по %n буквам первого имени занимает %n шага; в выделении %1, так что %2.</numerusform>
            <numerusform>Полный проход по %n буквам первого имени занимает %n шагов; в выделении %1, так что %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the script has %1, so %2.</source>
        <translation>
            <numerusform>Полный проход по %n букве первого имени занимает %n шаг; в скрипте %1, так что %2.</numerusform>
            <numerusform>Полный проход по %n буквам первого имени занимает %n шага; в скрипте %1, так что %2.</numerusform>
            <numerusform>Полный проход по %n буквам первого имени занимает %n шагов; в скрипте %1, так что %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letters are never lit</source>
        <translation>
            <numerusform>%n буква никогда не загорается</numerusform>
            <numerusform>%n буквы никогда не загораются</numerusform>
            <numerusform>%n букв никогда не загораются</numerusform>
        </translation>
    </message>
    <message>
        <source>Cycle uses %1: each name all in one colour, the next of the list at each step.</source>
        <translation>Цикл использует %1: каждое имя целиком одного цвета, на каждом шаге — следующего по списку.</translation>
    </message>
    <message>
        <source>Random uses %1: each letter in one of them, never in the colour of the letter before it.</source>
        <translation>Узор «Случайный» использует %1: каждая буква в одном из них, но никогда в цвете предыдущей буквы.</translation>
    </message>
    <message>
        <source>Wave uses %1, moved one letter on at each step.</source>
        <translation>Волна использует %1, сдвигая их на одну букву на каждом шаге.</translation>
    </message>
    <message>
        <source>Sweep needs two colours: with %1 alone, every letter is in it and none is lit.</source>
        <translation>Бегущему огню нужны два цвета: с одним %1 все буквы в нём и ни одна не горит.</translation>
    </message>
    <message>
        <source>Sweep uses the first two colours, %1 and %2: one letter lit in the second, one letter on at each step.</source>
        <translation>Бегущий огонь использует первые два цвета, %1 и %2: одна буква горит во втором, на каждом шаге на одну букву дальше.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>это именованный канал, а не файл</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>это сокет, а не файл</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>это устройство, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, the most Open reads</source>
        <translation>он больше %1 МБ — больше, чем читает «Открыть»</translation>
    </message>
    <message>
        <source>the file system took no more data</source>
        <translation>файловая система больше не принимает данные</translation>
    </message>
    <message>
        <source>it belongs to another owner or group, which the saved file could not keep (%1)</source>
        <translation>он принадлежит другому владельцу или группе, которых сохранённый файл не смог сохранить (%1)</translation>
    </message>
    <message>
        <source>its folder “%1” does not exist</source>
        <translation>его папка «%1» не существует</translation>
    </message>
    <message>
        <source>its folder “%1” takes no new file, and a save writes the new file there first (%2)</source>
        <translation>его папка «%1» не принимает новых файлов, а при сохранении новый файл сначала пишется туда (%2)</translation>
    </message>
    <message>
        <source>another file took its place while it was being saved</source>
        <translation>другой файл занял его место во время сохранения</translation>
    </message>
    <message>
        <source>the script would then hold more than %1 characters, the most it holds</source>
        <translation>скрипт тогда содержал бы больше %1 символов — больше, чем он вмещает</translation>
    </message>
    <message>
        <source>its name has characters the system&apos;s encoding (%1) cannot hold, so it could be another file</source>
        <translation>в его имени есть символы, которых нет в кодировке системы (%1), так что это мог бы быть другой файл</translation>
    </message>
    <message>
        <source>its access list or extended attributes could not be kept (%1)</source>
        <translation>не удалось сохранить его список доступа или расширенные атрибуты (%1)</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2.

Nothing was written; the script is still in the editor.</source>
        <translation>Не удалось сохранить «%1»: %2.

Ничего не записано; скрипт по-прежнему в редакторе.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2. Nothing was written.</source>
        <translation>Не удалось сохранить «%1»: %2. Ничего не записано.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2

The file on disk was not changed; the script is still in the editor.</source>
        <translation>Не удалось сохранить «%1»: %2

Файл на диске не изменён; скрипт по-прежнему в редакторе.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2 The file on disk was not changed.</source>
        <translation>Не удалось сохранить «%1»: %2 Файл на диске не изменён.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2

The file has other names (hard links), so it was written in place, and its old text could not be put back: the old text is kept in “%3”; the script is still in the editor.</source>
        <translation>Не удалось сохранить «%1»: %2

У файла есть другие имена (жёсткие ссылки), поэтому он записывался на месте, и его прежний текст не удалось вернуть: прежний текст сохранён в «%3»; скрипт по-прежнему в редакторе.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2 The file has other names (hard links), so it was written in place, and its old text could not be put back: the old text is kept in “%3”.</source>
        <translation>Не удалось сохранить «%1»: %2 У файла есть другие имена (жёсткие ссылки), поэтому он записывался на месте, и его прежний текст не удалось вернуть: прежний текст сохранён в «%3».</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2

The script was not changed.</source>
        <translation>Не удалось открыть «%1»: %2

Скрипт не изменён.</translation>
    </message>
    <message>
        <source>Could not open “%1”: it is on another computer, “%2”, and only this computer&apos;s files can be added.

The script was not changed.</source>
        <translation>Не удалось открыть «%1»: он на другом компьютере, «%2», а добавлять можно только файлы этого компьютера.

Скрипт не изменён.</translation>
    </message>
    <message>
        <source>Some characters of “%1” were not valid text in the system&apos;s encoding (%2): replaced, they cannot be saved back as they were.

Add it with those characters replaced by “�”?</source>
        <translation>Некоторые символы «%1» не являются допустимым текстом в кодировке системы (%2): после замены их нельзя будет сохранить обратно как были.

Добавить файл, заменив эти символы на «�»?</translation>
    </message>
    <message>
        <source>Some characters of the script cannot be written in the system&apos;s encoding (%1) and would be lost.

Save anyway?</source>
        <translation>Некоторые символы скрипта нельзя записать в кодировке системы (%1), и они будут потеряны.

Всё равно сохранить?</translation>
    </message>
    <message>
        <source>The Steps value “%1” is out of range.

Steps must be a number from -32768 to 32767.</source>
        <translation>Значение шагов «%1» вне допустимого диапазона.

Шаги должны быть числом от -32768 до 32767.</translation>
    </message>
    <message>
        <source>This script would be too large for the editor: one Create script writes at most %1 characters.

Use fewer steps or a shorter clan tag, name or wait.</source>
        <translation>Этот скрипт был бы слишком велик для редактора: одно «Создать скрипт» пишет не больше %1 символов.

Используйте меньше шагов или более короткие тег клана, имя или задержку.</translation>
    </message>
    <message>
        <source>The script would be too large: it holds at most %1 characters.

Save it and clear the editor, or add less at a time.</source>
        <translation>Скрипт был бы слишком велик: он вмещает не больше %1 символов.

Сохраните его и очистите редактор или добавляйте меньше за раз.</translation>
    </message>
    <message>
        <source>There is not enough memory to %1.

The script was not changed.</source>
        <translation>Недостаточно памяти, чтобы %1.

Скрипт не изменён.</translation>
    </message>
    <message>
        <source>There is not enough memory to open “%1”.

The script was not changed.</source>
        <translation>Недостаточно памяти, чтобы открыть «%1».

Скрипт не изменён.</translation>
    </message>
    <message>
        <source>There is not enough memory to save “%1”.

The file on disk was not changed; the script is still in the editor.</source>
        <translation>Недостаточно памяти, чтобы сохранить «%1».

Файл на диске не изменён; скрипт по-прежнему в редакторе.</translation>
    </message>
    <message>
        <source>the program was ended by %1</source>
        <translation>программа была завершена сигналом %1</translation>
    </message>
    <message>
        <source>Could not write the script to standard output: %1</source>
        <translation>Не удалось записать скрипт в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>Some characters of the script cannot be written in the system&apos;s encoding (%1). Nothing was written.</source>
        <translation>Некоторые символы скрипта нельзя записать в кодировке системы (%1). Ничего не записано.</translation>
    </message>
    <message>
        <source>cannot connect to the display: none is set (DISPLAY is empty); --create and --help work without one.</source>
        <translation>не удаётся подключиться к дисплею: он не задан (DISPLAY пуст); --create и --help работают без него.</translation>
    </message>
    <message>
        <source>cannot connect to the display “%1”: no window system answers there; --create and --help work without one.</source>
        <translation>не удаётся подключиться к дисплею «%1»: там не отвечает ни одна оконная система; --create и --help работают без него.</translation>
    </message>
    <message>
        <source>the window system could not start: %1 --create and --help work without one.</source>
        <translation>оконная система не смогла запуститься: %1 --create и --help работают без неё.</translation>
    </message>
    <message>
        <source>There is no pattern “%1”: the patterns are cycle, wave, sweep and random.</source>
        <translation>Шаблона «%1» нет: шаблоны — cycle, wave, sweep и random.</translation>
    </message>
    <message>
        <source>The --%1 value “%2” is not text in the system&apos;s encoding (%3): the bytes shown as “�” are not characters there.</source>
        <translation>Значение «%2» параметра --%1 не является текстом в кодировке системы (%3): байты, показанные как «�», в ней не символы.</translation>
    </message>
    <message>
        <source>The colours “%1” are not a list of colour digits: give one or more of 0 to 9, such as 1234567.</source>
        <translation>Цвета «%1» не являются списком цифр цветов: укажите одну или несколько от 0 до 9, например 1234567.</translation>
    </message>
    <message>
        <source>The seed “%1” is not a whole number from 0 to 4294967295 written in the digits 0 to 9.</source>
        <translation>Зерно «%1» не является целым числом от 0 до 4294967295, записанным цифрами от 0 до 9.</translation>
    </message>
    <message>
        <source>Saved “%1”, but the copy of its old text beside it, “%2”, could not be removed: %3

The file holds the script; remove that copy yourself.</source>
        <translation>«%1» сохранён, но копию его старого текста рядом с ним, «%2», не удалось удалить: %3

Файл содержит скрипт; удалите эту копию сами.</translation>
    </message>
    <message>
        <source>Saved “%1”, but the copy of its old text beside it, “%2”, could not be removed: %3</source>
        <translation>«%1» сохранён, но копию его старого текста рядом с ним, «%2», не удалось удалить: %3</translation>
    </message>
    <message>
        <source>Saved “%1”, but its folder could not be synced to disk: %2

The file holds the script, but whether the save would survive a power cut now is not known.</source>
        <translation>«%1» сохранён, но его папку не удалось синхронизировать с диском: %2

Файл содержит скрипт, но неизвестно, пережило бы сохранение сейчас отключение питания.</translation>
    </message>
    <message>
        <source>Saved “%1”, but its folder could not be synced to disk: %2 Whether the save would survive a power cut now is not known.</source>
        <translation>«%1» сохранён, но его папку не удалось синхронизировать с диском: %2 Неизвестно, пережило бы сохранение сейчас отключение питания.</translation>
    </message>
    <message>
        <source>%1, %2: %3 min %4 s at %5</source>
        <translation>%1, %2: %3 мин %4 с при %5</translation>
    </message>
    <message>
        <source>it names the descriptor %1, which the program was not started with</source>
        <translation>это дескриптор %1, который программа не получила при запуске</translation>
    </message>
    <message>
        <source>--create opens no files, and “%1” is not an option.</source>
        <translation>--create не открывает файлов, а «%1» не является параметром.</translation>
    </message>
    <message>
        <source>--tag, --name, --steps, --wait, --output, --pattern, --colours and --seed need --create.</source>
        <translation>--tag, --name, --steps, --wait, --output, --pattern, --colours и --seed требуют --create.</translation>
    </message>
    <message>
        <source>--colours and --seed need --pattern.</source>
        <translation>--colours и --seed требуют --pattern.</translation>
    </message>
    <message>
        <source>--seed is for --pattern random only.</source>
        <translation>--seed только для --pattern random.</translation>
    </message>
    <message>
        <source>The --%1 value holds a line break or another control character, which a line of the script cannot hold.</source>
        <translation>Значение параметра --%1 содержит перевод строки или другой управляющий символ, которого не может быть в строке скрипта.</translation>
    </message>
    <message>
        <source>The --steps value “%1” does not start with a number: Steps must be a number from -32768 to 32767.</source>
        <translation>Значение «%1» параметра --steps не начинается с числа: шаги должны быть числом от -32768 до 32767.</translation>
    </message>
    <message>
        <source>The --output value is empty: give a file name, or - for standard output.</source>
        <translation>Значение параметра --output пусто: укажите имя файла или - для стандартного вывода.</translation>
    </message>
    <message>
        <source>Try ‘%1 --help’ for more information.</source>
        <translation>Попробуйте «%1 --help» для получения дополнительной информации.</translation>
    </message>
    <message>
        <source>This code is inside “wait”: the game will not wait as this line says. Ctrl+Z takes it back.</source>
        <translation>Этот код внутри «wait»: игра не будет ждать так, как сказано в этой строке. Ctrl+Z отменяет его.</translation>
    </message>
    <message>
        <source>The time “%1” is not a number of seconds such as 4 or 4.5, with at most three decimals.</source>
        <translation>Время «%1» — не число секунд вида 4 или 4.5 с не более чем тремя знаками после точки.</translation>
    </message>
    <message>
        <source>The frames per second “%1” are not a whole number from 1 to 1000.</source>
        <translation>Кадров в секунду «%1» — не целое число от 1 до 1000.</translation>
    </message>
    <message>
        <source>--fps is for --fit only.</source>
        <translation>--fps только для --fit.</translation>
    </message>
    <message>
        <source>--fit chooses the wait: give --fit or --wait, not both.</source>
        <translation>--fit сам выбирает ожидание: укажите --fit или --wait, но не оба.</translation>
    </message>
    <message>
        <source>The script cannot fit into %1 s: even a wait of one frame for each step is longer.</source>
        <translation>Скрипт не уложится в %1 с: даже ожидание в один кадр на шаг длиннее.</translation>
    </message>
    <message numerus="yes">
        <source>It fits, %n frames under the time.</source>
        <translation>
            <numerusform>Укладывается, на %n кадр меньше времени.</numerusform>
            <numerusform>Укладывается, на %n кадра меньше времени.</numerusform>
            <numerusform>Укладывается, на %n кадров меньше времени.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %n frames over the time.</source>
        <translation>
            <numerusform>Длиннее времени на %n кадр.</numerusform>
            <numerusform>Длиннее времени на %n кадра.</numerusform>
            <numerusform>Длиннее времени на %n кадров.</numerusform>
        </translation>
    </message>
</context>
</TS>
