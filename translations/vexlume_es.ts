<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write a script without opening the window: what Create script and Save As write from an empty editor.</source>
        <translation>Escribir un script sin abrir la ventana: lo que «Crear script» y «Guardar como» escriben desde un editor vacío.</translation>
    </message>
    <message>
        <source>The clan tag (%1).</source>
        <translation>La etiqueta del clan (%1).</translation>
    </message>
    <message>
        <source>The name (%1).</source>
        <translation>El nombre (%1).</translation>
    </message>
    <message>
        <source>The number of steps, -32768 to 32767 (%1).</source>
        <translation>El número de pasos, de -32768 a 32767 (%1).</translation>
    </message>
    <message>
        <source>The wait of each step (%1).</source>
        <translation>La espera de cada paso (%1).</translation>
    </message>
    <message>
        <source>The file to write; standard output without it or with -.</source>
        <translation>El archivo que escribir; la salida estándar sin él o con -.</translation>
    </message>
    <message>
        <source>Colour every name by a pattern, as Colour names does: cycle, wave, sweep or random.</source>
        <translation>Colorear cada nombre según un patrón, como «Colorear nombres»: cycle, wave, sweep o random.</translation>
    </message>
    <message>
        <source>The colour digits of the pattern, in order (1234567).</source>
        <translation>Las cifras de color del patrón, en orden (1234567).</translation>
    </message>
    <message>
        <source>For the random pattern: the same seed gives the same script (a seed of its own).</source>
        <translation>Para el patrón random: la misma semilla da el mismo script (una semilla propia).</translation>
    </message>
    <message>
        <source>Writes flashing-name scripts for the game&apos;s console.</source>
        <translation>Escribe scripts de nombre parpadeante para la consola del juego.</translation>
    </message>
    <message>
        <source>Files to open, as File &gt; Open does.</source>
        <translation>Archivos que abrir, como Archivo &gt; Abrir.</translation>
    </message>
    <message>
        <source>Choose the wait that makes the script last this long, as Play times it, without going over.</source>
        <translation>Elegir la espera con la que el script dura como mucho este tiempo, tal como se mide al reproducirlo.</translation>
    </message>
    <message>
        <source>The frames per second the game runs at, for --fit (60).</source>
        <translation>Los fotogramas por segundo del juego, para --fit (60).</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
</context>
<context>
    <name>QsciScintilla</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>vexlume::ColourNamesDialog</name>
    <message>
        <source>Colours: none</source>
        <translation>Colores: ninguno</translation>
    </message>
    <message>
        <source>Colours: %1</source>
        <translation>Colores: %1</translation>
    </message>
    <message>
        <source>Colour names</source>
        <translation>Colorear nombres</translation>
    </message>
    <message>
        <source>&amp;Pattern</source>
        <translation>&amp;Patrón</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Ola</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Colours, in order (a click adds one)</source>
        <translation>Colores, en orden (un clic añade uno)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>The first three names</source>
        <translation>Los tres primeros nombres</translation>
    </message>
    <message>
        <source>Adds its colour to the end of the list</source>
        <translation>Añade este color al final de la lista</translation>
    </message>
</context>
<context>
    <name>vexlume::Colours</name>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
</context>
<context>
    <name>vexlume::Form1</name>
    <message>
        <source>Vexlume 2 Flashing Name Script Maker</source>
        <translation>Vexlume 2 Creador de scripts de nombre parpadeante</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear selected</source>
        <translation>Borrar la selección</translation>
    </message>
    <message>
        <source>Create script</source>
        <translation>Crear script</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Colour names…</source>
        <translation>Colorear nombres…</translation>
    </message>
    <message>
        <source>Play script</source>
        <translation>Reproducir script</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>Vexlume Script Maker Options</source>
        <translation>Opciones de Vexlume Script Maker</translation>
    </message>
    <message>
        <source>Clan tag</source>
        <translation>Tag del clan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>Puts its code in at the caret</source>
        <translation>Inserta este código en la posición del cursor</translation>
    </message>
    <message>
        <source>Copy script</source>
        <translation>Copiar script</translation>
    </message>
    <message>
        <source>Copy console lines</source>
        <translation>Copiar líneas de consola</translation>
    </message>
    <message>
        <source>Copied the script as Save As writes it.</source>
        <translation>Script copiado tal como lo escribe Guardar como.</translation>
    </message>
    <message>
        <source>Save the script first: the console lines name its file.</source>
        <translation>Guarda primero el script: las líneas de consola nombran su archivo.</translation>
    </message>
    <message>
        <source>Copied the console lines for %1.</source>
        <translation>Líneas de consola copiadas para %1.</translation>
    </message>
</context>
<context>
    <name>vexlume::Form2</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Vexlume Flashing Name                    Script Maker</source>
        <comment>spaces wrap the rest onto a second line</comment>
        <translation>Vexlume Nombre parpadeante                    Creador de scripts</translation>
    </message>
    <message>
        <source>Created By: %1</source>
        <translation>Creado por: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>Correo: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>vexlume::Form3</name>
    <message>
        <source>I made Vexlume 2 Flashing Name Maker not only for myself, but for everyone who wants a flashing name without all the work. Writing these scripts by hand takes a long time and gets frustrating fast. This program makes it easy: instead of typing a colour code such as ^3 by hand, you just click on a colour.</source>
        <translation>Hice Vexlume 2 Flashing Name Maker no solo para mí, sino para todos los que quieren un nombre parpadeante sin todo el trabajo. Escribir estos scripts a mano lleva mucho tiempo y se vuelve frustrante enseguida. Este programa lo hace fácil: en lugar de teclear a mano un código de color como ^3, basta con hacer clic en un color.</translation>
    </message>
    <message>
        <source>Some might ask what does this do. It is a script maker for a flashing name: at the end of a map you press a key and your name quickly changes, flashing different colours on the scoreboard.</source>
        <translation>Quizá alguien pregunte qué hace esto. Es un creador de scripts para un nombre parpadeante: al final de un mapa pulsas una tecla y tu nombre cambia rápido, parpadeando en distintos colores en el marcador.</translation>
    </message>
    <message>
        <source>To Start - first set your clan tag, your game name, the steps and the wait. If you are not in a clan, just leave the clan box blank. The steps are how many times your name flashes a different colour; bear in mind that the scoreboard at the end of each map only stays up for a limited time. The wait is how long each name stays while it is switching. Then choose Edit-&gt;Create Script and the script is written into the text box. Now click anywhere in a name and click one of the colours: the colour symbol goes where the blinking cursor is. If you have any problems, write to me at vx@example.com. This is Version %1, and new features may come later.</source>
        <translation>Para empezar: primero pon la etiqueta de tu clan, tu nombre en el juego, los pasos y la espera. Si no estás en un clan, deja vacía la casilla del clan. Los pasos son cuántas veces parpadea tu nombre en otro color; ten en cuenta que el marcador al final de cada mapa solo se muestra durante un tiempo limitado. La espera es cuánto dura cada nombre mientras va cambiando. Después elige Editar-&gt;Crear script y el script se escribe en el cuadro de texto. Ahora haz clic en cualquier parte de un nombre y luego en uno de los colores: el símbolo del color va donde está el cursor parpadeante. Si tienes algún problema, escríbeme a vx@example.com. Esta es la versión %1, y puede que lleguen funciones nuevas más adelante.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de la ayuda</translation>
    </message>
</context>
<context>
    <name>vexlume::PlayWindow</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>&amp;Frames per second</source>
        <translation>&amp;Fotogramas por segundo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>No “set name” line to play.</source>
        <translation>No hay ninguna línea «set name» que reproducir.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>the button</comment>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>&amp;Time to fit, in seconds</source>
        <translation>&amp;Tiempo objetivo, en segundos</translation>
    </message>
    <message>
        <source>&amp;Set the waits</source>
        <translation>&amp;Ajustar esperas</translation>
    </message>
    <message>
        <source>Console &amp;key</source>
        <translation>Tec&amp;la de consola</translation>
    </message>
    <message>
        <source>&amp;Copy console lines</source>
        <translation>&amp;Copiar líneas de consola</translation>
    </message>
    <message>
        <source>A wait of %1 for each step fits it.</source>
        <translation>Una espera de %1 por paso encaja.</translation>
    </message>
    <message>
        <source>No wait of one frame or more fits it.</source>
        <translation>Ninguna espera de al menos un fotograma encaja.</translation>
    </message>
    <message>
        <source>Steps of its wait that fit it: %1.</source>
        <translation>Pasos de su espera que encajan: %1.</translation>
    </message>
</context>
<context>
    <name>vexlume::ToolkitOptions</name>
    <message>
        <source>The style of the window&apos;s controls, such as fusion.</source>
        <translation>El estilo de los controles de la ventana, como fusion.</translation>
    </message>
    <message>
        <source>A file of a style sheet for the window.</source>
        <translation>Un archivo de hoja de estilo para la ventana.</translation>
    </message>
</context>
<context>
    <name>vexlume::messages</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Create script</source>
        <translation>Crear script</translation>
    </message>
    <message>
        <source>Colour names</source>
        <translation>Colorear nombres</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Play script</source>
        <translation>Reproducir script</translation>
    </message>
    <message>
        <source>paste the text</source>
        <translation>pegar el texto</translation>
    </message>
    <message>
        <source>add the dropped text</source>
        <translation>añadir el texto arrastrado</translation>
    </message>
    <message>
        <source>create the script</source>
        <translation>crear el script</translation>
    </message>
    <message>
        <source>colour the names</source>
        <translation>colorear los nombres</translation>
    </message>
    <message>
        <source>play the script</source>
        <translation>reproducir el script</translation>
    </message>
    <message>
        <source>There is no “set name” line to colour here.

Select the lines to colour, or select nothing to colour every name of the script.</source>
        <translation>Aquí no hay ninguna línea «set name» que colorear.

Selecciona las líneas que colorear, o no selecciones nada para colorear todos los nombres del script.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The script has changes that were not saved.

Save them before the window closes?</source>
        <translation>El script tiene cambios que no se han guardado.

¿Guardarlos antes de que se cierre la ventana?</translation>
    </message>
    <message>
        <source>Adding the file to the script…</source>
        <translation>Añadiendo el archivo al script…</translation>
    </message>
    <message>
        <source>Writing the script…</source>
        <translation>Escribiendo el script…</translation>
    </message>
    <message>
        <source>Creating the script…</source>
        <translation>Creando el script…</translation>
    </message>
    <message>
        <source>Colouring the names…</source>
        <translation>Coloreando los nombres…</translation>
    </message>
    <message>
        <source>This code is inside “set name”: the game will not set this name. Ctrl+Z takes it back.</source>
        <translation>Este código está dentro de «set name»: el juego no pondrá este nombre. Ctrl+Z lo deshace.</translation>
    </message>
    <message numerus="yes">
        <source>%n characters (%1 shown)</source>
        <translation>
            <numerusform>%n carácter (%1 visibles)</numerusform>
            <numerusform>%n caracteres (%1 visibles)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %3 s at %4</source>
        <translation>%1, %2: %3 s a %4</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n nombre</numerusform>
            <numerusform>%n nombres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n fotograma</numerusform>
            <numerusform>%n fotogramas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames per second</source>
        <translation>
            <numerusform>%n fotograma por segundo</numerusform>
            <numerusform>%n fotogramas por segundo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the selection has %1, so no letter shows every colour.</source>
        <translation>
            <numerusform>Una pasada completa, cada letra en cada color, lleva %n paso; la selección tiene %1, así que ninguna letra muestra todos los colores.</numerusform>
            <numerusform>Una pasada completa, cada letra en cada color, lleva %n pasos; la selección tiene %1, así que ninguna letra muestra todos los colores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the selection has %1.</source>
        <translation>
            <numerusform>Una pasada completa, cada letra en cada color, lleva %n paso; la selección tiene %1.</numerusform>
            <numerusform>Una pasada completa, cada letra en cada color, lleva %n pasos; la selección tiene %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the script has %1, so no letter shows every colour.</source>
        <translation>
            <numerusform>Una pasada completa, cada letra en cada color, lleva %n paso; el script tiene %1, así que ninguna letra muestra todos los colores.</numerusform>
            <numerusform>Una pasada completa, cada letra en cada color, lleva %n pasos; el script tiene %1, así que ninguna letra muestra todos los colores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the script has %1.</source>
        <translation>
            <numerusform>Una pasada completa, cada letra en cada color, lleva %n paso; el script tiene %1.</numerusform>
            <numerusform>Una pasada completa, cada letra en cada color, lleva %n pasos; el script tiene %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the selection has %1.</source>
        <translation>
            <numerusform>Una pasada completa por la única letra del primer nombre lleva %n paso; la selección tiene %1.</numerusform>
            <numerusform>Una pasada completa por las %n letras del primer nombre lleva %n pasos; la selección tiene %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the script has %1.</source>
        <translation>
            <numerusform>Una pasada completa por la única letra del primer nombre lleva %n paso; el script tiene %1.</numerusform>
            <numerusform>Una pasada completa por las %n letras del primer nombre lleva %n pasos; el script tiene %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the selection has %1, so %2.</source>
        <translation>
            <numerusform>Una pasada completa por la única letra del primer nombre lleva %n paso; la selección tiene %1, así que %2.</numerusform>
            <numerusform>Una pasada completa por las %n letras del primer nombre lleva %n pasos; la selección tiene %1, así que %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the script has %1, so %2.</source>
        <translation>
            <numerusform>Una pasada completa por la única letra del primer nombre lleva %n paso; el script tiene %1, así que %2.</numerusform>
            <numerusform>Una pasada completa por las %n letras del primer nombre lleva %n pasos; el script tiene %1, así que %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letters are never lit</source>
        <translation>
            <numerusform>%n letra nunca se ilumina</numerusform>
            <numerusform>%n letras nunca se iluminan</numerusform>
        </translation>
    </message>
    <message>
        <source>Cycle uses %1: each name all in one colour, the next of the list at each step.</source>
        <translation>Ciclo usa %1: cada nombre entero en un color, el siguiente de la lista en cada paso.</translation>
    </message>
    <message>
        <source>Random uses %1: each letter in one of them, never in the colour of the letter before it.</source>
        <translation>Azar usa %1: cada letra en uno de ellos, nunca en el color de la letra anterior.</translation>
    </message>
    <message>
        <source>Wave uses %1, moved one letter on at each step.</source>
        <translation>Ola usa %1, desplazados una letra en cada paso.</translation>
    </message>
    <message>
        <source>Sweep needs two colours: with %1 alone, every letter is in it and none is lit.</source>
        <translation>Barrido necesita dos colores: con %1 solo, todas las letras van en él y ninguna se ilumina.</translation>
    </message>
    <message>
        <source>Sweep uses the first two colours, %1 and %2: one letter lit in the second, one letter on at each step.</source>
        <translation>Barrido usa los dos primeros colores, %1 y %2: una letra iluminada en el segundo, una letra más allá en cada paso.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, the most Open reads</source>
        <translation>ocupa más de %1 MB, lo máximo que lee Abrir</translation>
    </message>
    <message>
        <source>the file system took no more data</source>
        <translation>el sistema de archivos no admitió más datos</translation>
    </message>
    <message>
        <source>it belongs to another owner or group, which the saved file could not keep (%1)</source>
        <translation>pertenece a otro propietario o grupo, que el archivo guardado no pudo conservar (%1)</translation>
    </message>
    <message>
        <source>its folder “%1” does not exist</source>
        <translation>su carpeta «%1» no existe</translation>
    </message>
    <message>
        <source>its folder “%1” takes no new file, and a save writes the new file there first (%2)</source>
        <translation>su carpeta «%1» no admite archivos nuevos, y al guardar se escribe allí primero el archivo nuevo (%2)</translation>
    </message>
    <message>
        <source>another file took its place while it was being saved</source>
        <translation>otro archivo ocupó su lugar mientras se guardaba</translation>
    </message>
    <message>
        <source>the script would then hold more than %1 characters, the most it holds</source>
        <translation>el script tendría entonces más de %1 caracteres, lo máximo que admite</translation>
    </message>
    <message>
        <source>its name has characters the system&apos;s encoding (%1) cannot hold, so it could be another file</source>
        <translation>su nombre tiene caracteres que la codificación del sistema (%1) no puede representar, así que podría ser otro archivo</translation>
    </message>
    <message>
        <source>its access list or extended attributes could not be kept (%1)</source>
        <translation>no se pudieron conservar su lista de acceso o sus atributos extendidos (%1)</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2.

Nothing was written; the script is still in the editor.</source>
        <translation>No se pudo guardar «%1»: %2.

No se escribió nada; el script sigue en el editor.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2. Nothing was written.</source>
        <translation>No se pudo guardar «%1»: %2. No se escribió nada.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2

The file on disk was not changed; the script is still in the editor.</source>
        <translation>No se pudo guardar «%1»: %2

El archivo del disco no se modificó; el script sigue en el editor.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2 The file on disk was not changed.</source>
        <translation>No se pudo guardar «%1»: %2 El archivo del disco no se modificó.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2

The file has other names (hard links), so it was written in place, and its old text could not be put back: the old text is kept in “%3”; the script is still in the editor.</source>
        <translation>No se pudo guardar «%1»: %2

El archivo tiene otros nombres (enlaces duros), así que se escribió en su sitio, y su texto anterior no se pudo restaurar: el texto anterior se conserva en «%3»; el script sigue en el editor.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2 The file has other names (hard links), so it was written in place, and its old text could not be put back: the old text is kept in “%3”.</source>
        <translation>No se pudo guardar «%1»: %2 El archivo tiene otros nombres (enlaces duros), así que se escribió en su sitio, y su texto anterior no se pudo restaurar: el texto anterior se conserva en «%3».</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2

The script was not changed.</source>
        <translation>No se pudo abrir «%1»: %2

El script no se modificó.</translation>
    </message>
    <message>
        <source>Could not open “%1”: it is on another computer, “%2”, and only this computer&apos;s files can be added.

The script was not changed.</source>
        <translation>No se pudo abrir «%1»: está en otro equipo, «%2», y solo se pueden añadir archivos de este equipo.

El script no se modificó.</translation>
    </message>
    <message>
        <source>Some characters of “%1” were not valid text in the system&apos;s encoding (%2): replaced, they cannot be saved back as they were.

Add it with those characters replaced by “�”?</source>
        <translation>Algunos caracteres de «%1» no eran texto válido en la codificación del sistema (%2): una vez sustituidos, no se pueden volver a guardar como estaban.

¿Añadirlo con esos caracteres sustituidos por «�»?</translation>
    </message>
    <message>
        <source>Some characters of the script cannot be written in the system&apos;s encoding (%1) and would be lost.

Save anyway?</source>
        <translation>Algunos caracteres del script no se pueden escribir en la codificación del sistema (%1) y se perderían.

¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>The Steps value “%1” is out of range.

Steps must be a number from -32768 to 32767.</source>
        <translation>El valor de Pasos «%1» está fuera de rango.

Pasos debe ser un número de -32768 a 32767.</translation>
    </message>
    <message>
        <source>This script would be too large for the editor: one Create script writes at most %1 characters.

Use fewer steps or a shorter clan tag, name or wait.</source>
        <translation>Este script sería demasiado grande para el editor: un «Crear script» escribe como máximo %1 caracteres.

Usa menos pasos o una etiqueta de clan, un nombre o una espera más cortos.</translation>
    </message>
    <message>
        <source>The script would be too large: it holds at most %1 characters.

Save it and clear the editor, or add less at a time.</source>
        <translation>El script sería demasiado grande: admite como máximo %1 caracteres.

Guárdalo y vacía el editor, o añade menos cada vez.</translation>
    </message>
    <message>
        <source>There is not enough memory to %1.

The script was not changed.</source>
        <translation>No hay memoria suficiente para %1.

El script no se modificó.</translation>
    </message>
    <message>
        <source>There is not enough memory to open “%1”.

The script was not changed.</source>
        <translation>No hay memoria suficiente para abrir «%1».

El script no se modificó.</translation>
    </message>
    <message>
        <source>There is not enough memory to save “%1”.

The file on disk was not changed; the script is still in the editor.</source>
        <translation>No hay memoria suficiente para guardar «%1».

El archivo del disco no se modificó; el script sigue en el editor.</translation>
    </message>
    <message>
        <source>the program was ended by %1</source>
        <translation>el programa fue terminado por %1</translation>
    </message>
    <message>
        <source>Could not write the script to standard output: %1</source>
        <translation>No se pudo escribir el script en la salida estándar: %1</translation>
    </message>
    <message>
        <source>Some characters of the script cannot be written in the system&apos;s encoding (%1). Nothing was written.</source>
        <translation>Algunos caracteres del script no se pueden escribir en la codificación del sistema (%1). No se escribió nada.</translation>
    </message>
    <message>
        <source>cannot connect to the display: none is set (DISPLAY is empty); --create and --help work without one.</source>
        <translation>no se puede conectar con la pantalla: no hay ninguna definida (DISPLAY está vacía); --create y --help funcionan sin ella.</translation>
    </message>
    <message>
        <source>cannot connect to the display “%1”: no window system answers there; --create and --help work without one.</source>
        <translation>no se puede conectar con la pantalla «%1»: ningún sistema de ventanas responde allí; --create y --help funcionan sin ella.</translation>
    </message>
    <message>
        <source>the window system could not start: %1 --create and --help work without one.</source>
        <translation>el sistema de ventanas no pudo arrancar: %1 --create y --help funcionan sin él.</translation>
    </message>
    <message>
        <source>There is no pattern “%1”: the patterns are cycle, wave, sweep and random.</source>
        <translation>No existe el patrón «%1»: los patrones son cycle, wave, sweep y random.</translation>
    </message>
    <message>
        <source>The --%1 value “%2” is not text in the system&apos;s encoding (%3): the bytes shown as “�” are not characters there.</source>
        <translation>El valor «%2» de --%1 no es texto en la codificación del sistema (%3): los bytes mostrados como «�» no son caracteres en ella.</translation>
    </message>
    <message>
        <source>The colours “%1” are not a list of colour digits: give one or more of 0 to 9, such as 1234567.</source>
        <translation>Los colores «%1» no son una lista de cifras de color: indica una o más de 0 a 9, como 1234567.</translation>
    </message>
    <message>
        <source>The seed “%1” is not a whole number from 0 to 4294967295 written in the digits 0 to 9.</source>
        <translation>La semilla «%1» no es un número entero de 0 a 4294967295 escrito con las cifras 0 a 9.</translation>
    </message>
    <message>
        <source>Saved “%1”, but the copy of its old text beside it, “%2”, could not be removed: %3

The file holds the script; remove that copy yourself.</source>
        <translation>Se guardó «%1», pero la copia de su texto anterior que está a su lado, «%2», no se pudo eliminar: %3

El archivo contiene el script; elimina esa copia tú mismo.</translation>
    </message>
    <message>
        <source>Saved “%1”, but the copy of its old text beside it, “%2”, could not be removed: %3</source>
        <translation>Se guardó «%1», pero la copia de su texto anterior que está a su lado, «%2», no se pudo eliminar: %3</translation>
    </message>
    <message>
        <source>Saved “%1”, but its folder could not be synced to disk: %2

The file holds the script, but whether the save would survive a power cut now is not known.</source>
        <translation>Se guardó «%1», pero su carpeta no se pudo sincronizar con el disco: %2

El archivo contiene el script, pero no se sabe si el guardado sobreviviría ahora a un corte de luz.</translation>
    </message>
    <message>
        <source>Saved “%1”, but its folder could not be synced to disk: %2 Whether the save would survive a power cut now is not known.</source>
        <translation>Se guardó «%1», pero su carpeta no se pudo sincronizar con el disco: %2 No se sabe si el guardado sobreviviría ahora a un corte de luz.</translation>
    </message>
    <message>
        <source>%1, %2: %3 min %4 s at %5</source>
        <translation>%1, %2: %3 min %4 s a %5</translation>
    </message>
    <message>
        <source>it names the descriptor %1, which the program was not started with</source>
        <translation>es el descriptor %1, que el programa no recibió al iniciarse</translation>
    </message>
    <message>
        <source>--create opens no files, and “%1” is not an option.</source>
        <translation>--create no abre archivos, y «%1» no es una opción.</translation>
    </message>
    <message>
        <source>--tag, --name, --steps, --wait, --output, --pattern, --colours and --seed need --create.</source>
        <translation>--tag, --name, --steps, --wait, --output, --pattern, --colours y --seed necesitan --create.</translation>
    </message>
    <message>
        <source>--colours and --seed need --pattern.</source>
        <translation>--colours y --seed necesitan --pattern.</translation>
    </message>
    <message>
        <source>--seed is for --pattern random only.</source>
        <translation>--seed solo sirve con --pattern random.</translation>
    </message>
    <message>
        <source>The --%1 value holds a line break or another control character, which a line of the script cannot hold.</source>
        <translation>El valor de --%1 contiene un salto de línea u otro carácter de control, que una línea del script no puede contener.</translation>
    </message>
    <message>
        <source>The --steps value “%1” does not start with a number: Steps must be a number from -32768 to 32767.</source>
        <translation>El valor «%1» de --steps no empieza por un número: Pasos debe ser un número de -32768 a 32767.</translation>
    </message>
    <message>
        <source>The --output value is empty: give a file name, or - for standard output.</source>
        <translation>El valor de --output está vacío: indique un nombre de archivo, o - para la salida estándar.</translation>
    </message>
    <message>
        <source>Try ‘%1 --help’ for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>This code is inside “wait”: the game will not wait as this line says. Ctrl+Z takes it back.</source>
        <translation>Este código está dentro de «wait»: el juego no esperará lo que dice esta línea. Ctrl+Z lo deshace.</translation>
    </message>
    <message>
        <source>The time “%1” is not a number of seconds such as 4 or 4.5, with at most three decimals.</source>
        <translation>El tiempo «%1» no es un número de segundos como 4 o 4.5, con tres decimales como mucho.</translation>
    </message>
    <message>
        <source>The frames per second “%1” are not a whole number from 1 to 1000.</source>
        <translation>Los fotogramas por segundo «%1» no son un número entero de 1 a 1000.</translation>
    </message>
    <message>
        <source>--fps is for --fit only.</source>
        <translation>--fps solo sirve con --fit.</translation>
    </message>
    <message>
        <source>--fit chooses the wait: give --fit or --wait, not both.</source>
        <translation>--fit elige la espera: da --fit o --wait, no ambos.</translation>
    </message>
    <message>
        <source>The script cannot fit into %1 s: even a wait of one frame for each step is longer.</source>
        <translation>El script no cabe en %1 s: incluso una espera de un fotograma por paso es más larga.</translation>
    </message>
    <message numerus="yes">
        <source>It fits, %n frames under the time.</source>
        <translation>
            <numerusform>Cabe, %n fotograma por debajo del tiempo.</numerusform>
            <numerusform>Cabe, %n fotogramas por debajo del tiempo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %n frames over the time.</source>
        <translation>
            <numerusform>Se pasa del tiempo en %n fotograma.</numerusform>
            <numerusform>Se pasa del tiempo en %n fotogramas.</numerusform>
        </translation>
    </message>
</context>
</TS>
