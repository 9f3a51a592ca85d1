<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write a script without opening the window: what Create script and Save As write from an empty editor.</source>
        <translation>Escrever um script sem abrir a janela: o que “Criar script” e “Salvar como” escrevem a partir de um editor vazio.</translation>
    </message>
    <message>
        <source>The clan tag (%1).</source>
        <translation>A tag do clã (%1).</translation>
    </message>
    <message>
        <source>The name (%1).</source>
        <translation>O nome (%1).</translation>
    </message>
    <message>
        <source>The number of steps, -32768 to 32767 (%1).</source>
        <translation>O número de passos, de -32768 a 32767 (%1).</translation>
    </message>
    <message>
        <source>The wait of each step (%1).</source>
        <translation>A espera de cada passo (%1).</translation>
    </message>
    <message>
        <source>The file to write; standard output without it or with -.</source>
        <translation>O arquivo a escrever; a saída padrão sem ele ou com -.</translation>
    </message>
    <message>
        <source>Colour every name by a pattern, as Colour names does: cycle, wave, sweep or random.</source>
        <translation>Colorir cada nome segundo um padrão, como “Colorir nomes”: cycle, wave, sweep ou random.</translation>
    </message>
    <message>
        <source>The colour digits of the pattern, in order (1234567).</source>
        <translation>Os dígitos de cor do padrão, em ordem (1234567).</translation>
    </message>
    <message>
        <source>For the random pattern: the same seed gives the same script (a seed of its own).</source>
        <translation>Para o padrão random: a mesma semente dá o mesmo script (uma semente própria).</translation>
    </message>
    <message>
        <source>Writes flashing-name scripts for the game&apos;s console.</source>
        <translation>Escreve scripts de nome piscante para o console do jogo.</translation>
    </message>
    <message>
        <source>Files to open, as File &gt; Open does.</source>
        <translation>Arquivos a abrir, como Arquivo &gt; Abrir.</translation>
    </message>
    <message>
        <source>Choose the wait that makes the script last this long, as Play times it, without going over.</source>
        <translation>Escolher a espera com que o script dura no máximo esse tempo, como é medido ao reproduzir.</translation>
    </message>
    <message>
        <source>The frames per second the game runs at, for --fit (60).</source>
        <translation>Os quadros por segundo do jogo, para --fit (60).</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda das opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda, incluindo as opções próprias do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra informações sobre a versão.</translation>
    </message>
</context>
<context>
    <name>QsciScintilla</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>vexlume::ColourNamesDialog</name>
    <message>
        <source>Colours: none</source>
        <translation>Cores: nenhuma</translation>
    </message>
    <message>
        <source>Colours: %1</source>
        <translation>Cores: %1</translation>
    </message>
    <message>
        <source>Colour names</source>
        <translation>Colorir nomes</translation>
    </message>
    <message>
        <source>&amp;Pattern</source>
        <translation>&amp;Padrão</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Varredura</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Colours, in order (a click adds one)</source>
        <translation>Cores, em ordem (um clique adiciona uma)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>The first three names</source>
        <translation>Os três primeiros nomes</translation>
    </message>
    <message>
        <source>Adds its colour to the end of the list</source>
        <translation>Adiciona esta cor ao fim da lista</translation>
    </message>
</context>
<context>
    <name>vexlume::Colours</name>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>vermelho-escuro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
</context>
<context>
    <name>vexlume::Form1</name>
    <message>
        <source>Vexlume 2 Flashing Name Script Maker</source>
        <translation>Vexlume 2 Criador de scripts de nome piscante</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear selected</source>
        <translation>Limpar seleção</translation>
    </message>
    <message>
        <source>Create script</source>
        <translation>Criar script</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Colour names…</source>
        <translation>Colorir nomes…</translation>
    </message>
    <message>
        <source>Play script</source>
        <translation>Reproduzir script</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>Vexlume Script Maker Options</source>
        <translation>Opções do Vexlume Script Maker</translation>
    </message>
    <message>
        <source>Clan tag</source>
        <translation>Tag do clã</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>Puts its code in at the caret</source>
        <translation>Insere este código na posição do cursor</translation>
    </message>
    <message>
        <source>Copy script</source>
        <translation>Copiar script</translation>
    </message>
    <message>
        <source>Copy console lines</source>
        <translation>Copiar linhas do console</translation>
    </message>
    <message>
        <source>Copied the script as Save As writes it.</source>
        <translation>Script copiado como o Salvar como o grava.</translation>
    </message>
    <message>
        <source>Save the script first: the console lines name its file.</source>
        <translation>Salve o script primeiro: as linhas do console citam o arquivo dele.</translation>
    </message>
    <message>
        <source>Copied the console lines for %1.</source>
        <translation>Linhas do console copiadas para %1.</translation>
    </message>
</context>
<context>
    <name>vexlume::Form2</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Vexlume Flashing Name                    Script Maker</source>
        <comment>spaces wrap the rest onto a second line</comment>
        <translation>Vexlume Criador de scripts                    de nome piscante</translation>
    </message>
    <message>
        <source>Created By: %1</source>
        <translation>Criado por: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>vexlume::Form3</name>
    <message>
        <source>I made Vexlume 2 Flashing Name Maker not only for myself, but for everyone who wants a flashing name without all the work. Writing these scripts by hand takes a long time and gets frustrating fast. This program makes it easy: instead of typing a colour code such as ^3 by hand, you just click on a colour.</source>
        <translation>Eu fiz o Vexlume 2 Flashing Name Maker não só para mim, mas para todos que querem um nome piscante sem todo o trabalho. Escrever esses scripts à mão leva muito tempo e logo fica frustrante. Este programa facilita: em vez de digitar à mão um código de cor como ^3, basta clicar em uma cor.</translation>
    </message>
    <message>
        <source>Some might ask what does this do. It is a script maker for a flashing name: at the end of a map you press a key and your name quickly changes, flashing different colours on the scoreboard.</source>
        <translation>Alguém pode perguntar o que isto faz. É um criador de scripts para um nome piscante: no fim de um mapa você aperta uma tecla e seu nome muda rápido, piscando em cores diferentes no placar.</translation>
    </message>
    <message>
        <source>To Start - first set your clan tag, your game name, the steps and the wait. If you are not in a clan, just leave the clan box blank. The steps are how many times your name flashes a different colour; bear in mind that the scoreboard at the end of each map only stays up for a limited time. The wait is how long each name stays while it is switching. Then choose Edit-&gt;Create Script and the script is written into the text box. Now click anywhere in a name and click one of the colours: the colour symbol goes where the blinking cursor is. If you have any problems, write to me at vx@example.com. This is Version %1, and new features may come later.</source>
        <translation>Para começar – primeiro defina a tag do seu clã, seu nome no jogo, os passos e a espera. Se você não está em um clã, deixe o campo do clã em branco. Os passos são quantas vezes seu nome pisca em outra cor; lembre que o placar no fim de cada mapa só fica na tela por um tempo limitado. A espera é quanto tempo cada nome fica enquanto vai mudando. Depois escolha Editar-&gt;Criar script e o script é escrito na caixa de texto. Agora clique em qualquer lugar de um nome e clique em uma das cores: o símbolo da cor vai para onde está o cursor piscando. Se tiver algum problema, escreva para vx@example.com. Esta é a versão %1, e novos recursos podem vir mais tarde.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto da ajuda</translation>
    </message>
</context>
<context>
    <name>vexlume::PlayWindow</name>
    <message>
        <source>Play</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>&amp;Frames per second</source>
        <translation>&amp;Quadros por segundo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>No “set name” line to play.</source>
        <translation>Nenhuma linha “set name” para reproduzir.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 de %2</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>the button</comment>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>&amp;Time to fit, in seconds</source>
        <translation>&amp;Tempo desejado, em segundos</translation>
    </message>
    <message>
        <source>&amp;Set the waits</source>
        <translation>&amp;Ajustar esperas</translation>
    </message>
    <message>
        <source>Console &amp;key</source>
        <translation>Tec&amp;la do console</translation>
    </message>
    <message>
        <source>&amp;Copy console lines</source>
        <translation>&amp;Copiar linhas do console</translation>
    </message>
    <message>
        <source>A wait of %1 for each step fits it.</source>
        <translation>Uma espera de %1 por passo cabe.</translation>
    </message>
    <message>
        <source>No wait of one frame or more fits it.</source>
        <translation>Nenhuma espera de pelo menos um quadro cabe.</translation>
    </message>
    <message>
        <source>Steps of its wait that fit it: %1.</source>
        <translation>Passos da espera dele que cabem: %1.</translation>
    </message>
</context>
<context>
    <name>vexlume::ToolkitOptions</name>
    <message>
        <source>The style of the window&apos;s controls, such as fusion.</source>
        <translation>O estilo dos controles da janela, como fusion.</translation>
    </message>
    <message>
        <source>A file of a style sheet for the window.</source>
        <translation>Um arquivo de folha de estilo para a janela.</translation>
    </message>
</context>
<context>
    <name>vexlume::messages</name>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Create script</source>
        <translation>Criar script</translation>
    </message>
    <message>
        <source>Colour names</source>
        <translation>Colorir nomes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Play script</source>
        <translation>Reproduzir script</translation>
    </message>
    <message>
        <source>paste the text</source>
        <translation>colar o texto</translation>
    </message>
    <message>
        <source>add the dropped text</source>
        <translation>adicionar o texto arrastado</translation>
    </message>
    <message>
        <source>create the script</source>
        <translation>criar o script</translation>
    </message>
    <message>
        <source>colour the names</source>
        <translation>colorir os nomes</translation>
    </message>
    <message>
        <source>play the script</source>
        <translation>reproduzir o script</translation>
    </message>
    <message>
        <source>There is no “set name” line to colour here.

Select the lines to colour, or select nothing to colour every name of the script.</source>
        <translation>Não há aqui nenhuma linha “set name” para colorir.

Selecione as linhas a colorir, ou não selecione nada para colorir todos os nomes do script.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The script has changes that were not saved.

Save them before the window closes?</source>
        <translation>O script tem alterações que não foram salvas.

Salvá-las antes de a janela fechar?</translation>
    </message>
    <message>
        <source>Adding the file to the script…</source>
        <translation>Adicionando o arquivo ao script…</translation>
    </message>
    <message>
        <source>Writing the script…</source>
        <translation>Escrevendo o script…</translation>
    </message>
    <message>
        <source>Creating the script…</source>
        <translation>Criando o script…</translation>
    </message>
    <message>
        <source>Colouring the names…</source>
        <translation>Colorindo os nomes…</translation>
    </message>
    <message>
        <source>This code is inside “set name”: the game will not set this name. Ctrl+Z takes it back.</source>
        <translation>Este código está dentro de “set name”: o jogo não vai definir este nome. Ctrl+Z o desfaz.</translation>
    </message>
    <message numerus="yes">
        <source>%n characters (%1 shown)</source>
        <translation>
            <numerusform>%n caractere (%1 visíveis)</numerusform>
            <numerusform>%n caracteres (%1 visíveis)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %3 s at %4</source>
        <translation>%1, %2: %3 s a %4</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n nome</numerusform>
            <numerusform>%n nomes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n quadro</numerusform>
            <numerusform>%n quadros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames per second</source>
        <translation>
            <numerusform>%n quadro por segundo</numerusform>
            <numerusform>%n quadros por segundo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the selection has %1, so no letter shows every colour.</source>
        <translation>
            <numerusform>Uma passagem completa, cada letra em cada cor, leva %n passo; a seleção tem %1, então nenhuma letra mostra todas as cores.</numerusform>
            <numerusform>Uma passagem completa, cada letra em cada cor, leva %n passos; a seleção tem %1, então nenhuma letra mostra todas as cores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the selection has %1.</source>
        <translation>
            <numerusform>Uma passagem completa, cada letra em cada cor, leva %n passo; a seleção tem %1.</numerusform>
            <numerusform>Uma passagem completa, cada letra em cada cor, leva %n passos; a seleção tem %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the script has %1, so no letter shows every colour.</source>
        <translation>
            <numerusform>Uma passagem completa, cada letra em cada cor, leva %n passo; o script tem %1, então nenhuma letra mostra todas as cores.</numerusform>
            <numerusform>Uma passagem completa, cada letra em cada cor, leva %n passos; o script tem %1, então nenhuma letra mostra todas as cores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass, every letter in every colour, takes %n steps; the script has %1.</source>
        <translation>
            <numerusform>Uma passagem completa, cada letra em cada cor, leva %n passo; o script tem %1.</numerusform>
            <numerusform>Uma passagem completa, cada letra em cada cor, leva %n passos; o script tem %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the selection has %1.</source>
        <translation>
            <numerusform>Uma passagem completa pela única letra do primeiro nome leva %n passo; a seleção tem %1.</numerusform>
            <numerusform>Uma passagem completa pelas %n letras do primeiro nome leva %n passos; a seleção tem %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the script has %1.</source>
        <translation>
            <numerusform>Uma passagem completa pela única letra do primeiro nome leva %n passo; o script tem %1.</numerusform>
            <numerusform>Uma passagem completa pelas %n letras do primeiro nome leva %n passos; o script tem %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the selection has %1, so %2.</source>
        <translation>
            <numerusform>Uma passagem completa pela única letra do primeiro nome leva %n passo; a seleção tem %1, então %2.</numerusform>
            <numerusform>Uma passagem completa pelas %n letras do primeiro nome leva %n passos; a seleção tem %1, então %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A whole pass over the %n letters of the first name takes %n steps; the script has %1, so %2.</source>
        <translation>
            <numerusform>Uma passagem completa pela única letra do primeiro nome leva %n passo; o script tem %1, então %2.</numerusform>
            <numerusform>Uma passagem completa pelas %n letras do primeiro nome leva %n passos; o script tem %1, então %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letters are never lit</source>
        <translation>
            <numerusform>%n letra nunca acende</numerusform>
            <numerusform>%n letras nunca acendem</numerusform>
        </translation>
    </message>
    <message>
        <source>Cycle uses %1: each name all in one colour, the next of the list at each step.</source>
        <translation>Ciclo usa %1: cada nome todo em uma cor, a seguinte da lista a cada passo.</translation>
    </message>
    <message>
        <source>Random uses %1: each letter in one of them, never in the colour of the letter before it.</source>
        <translation>Aleatório usa %1: cada letra em uma delas, nunca na cor da letra anterior.</translation>
    </message>
    <message>
        <source>Wave uses %1, moved one letter on at each step.</source>
        <translation>Onda usa %1, deslocadas uma letra a cada passo.</translation>
    </message>
    <message>
        <source>Sweep needs two colours: with %1 alone, every letter is in it and none is lit.</source>
        <translation>Varredura precisa de duas cores: só com %1, todas as letras ficam nela e nenhuma acende.</translation>
    </message>
    <message>
        <source>Sweep uses the first two colours, %1 and %2: one letter lit in the second, one letter on at each step.</source>
        <translation>Varredura usa as duas primeiras cores, %1 e %2: uma letra acesa na segunda, uma letra adiante a cada passo.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>é um pipe nomeado, não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um socket, não um arquivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, the most Open reads</source>
        <translation>tem mais de %1 MB, o máximo que Abrir lê</translation>
    </message>
    <message>
        <source>the file system took no more data</source>
        <translation>o sistema de arquivos não aceitou mais dados</translation>
    </message>
    <message>
        <source>it belongs to another owner or group, which the saved file could not keep (%1)</source>
        <translation>pertence a outro dono ou grupo, que o arquivo salvo não pôde manter (%1)</translation>
    </message>
    <message>
        <source>its folder “%1” does not exist</source>
        <translation>a pasta dele, “%1”, não existe</translation>
    </message>
    <message>
        <source>its folder “%1” takes no new file, and a save writes the new file there first (%2)</source>
        <translation>a pasta dele, “%1”, não aceita arquivos novos, e salvar escreve primeiro o arquivo novo lá (%2)</translation>
    </message>
    <message>
        <source>another file took its place while it was being saved</source>
        <translation>outro arquivo tomou o lugar dele enquanto era salvo</translation>
    </message>
    <message>
        <source>the script would then hold more than %1 characters, the most it holds</source>
        <translation>o script teria então mais de %1 caracteres, o máximo que ele comporta</translation>
    </message>
    <message>
        <source>its name has characters the system&apos;s encoding (%1) cannot hold, so it could be another file</source>
        <translation>o nome dele tem caracteres que a codificação do sistema (%1) não comporta, então poderia ser outro arquivo</translation>
    </message>
    <message>
        <source>its access list or extended attributes could not be kept (%1)</source>
        <translation>a lista de acesso ou os atributos estendidos dele não puderam ser mantidos (%1)</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2.

Nothing was written; the script is still in the editor.</source>
        <translation>Não foi possível salvar “%1”: %2.

Nada foi escrito; o script continua no editor.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2. Nothing was written.</source>
        <translation>Não foi possível salvar “%1”: %2. Nada foi escrito.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2

The file on disk was not changed; the script is still in the editor.</source>
        <translation>Não foi possível salvar “%1”: %2

O arquivo no disco não foi alterado; o script continua no editor.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2 The file on disk was not changed.</source>
        <translation>Não foi possível salvar “%1”: %2 O arquivo no disco não foi alterado.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2

The file has other names (hard links), so it was written in place, and its old text could not be put back: the old text is kept in “%3”; the script is still in the editor.</source>
        <translation>Não foi possível salvar “%1”: %2

O arquivo tem outros nomes (links físicos), então foi escrito no lugar, e o texto antigo não pôde ser restaurado: o texto antigo está guardado em “%3”; o script continua no editor.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2 The file has other names (hard links), so it was written in place, and its old text could not be put back: the old text is kept in “%3”.</source>
        <translation>Não foi possível salvar “%1”: %2 O arquivo tem outros nomes (links físicos), então foi escrito no lugar, e o texto antigo não pôde ser restaurado: o texto antigo está guardado em “%3”.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2

The script was not changed.</source>
        <translation>Não foi possível abrir “%1”: %2

O script não foi alterado.</translation>
    </message>
    <message>
        <source>Could not open “%1”: it is on another computer, “%2”, and only this computer&apos;s files can be added.

The script was not changed.</source>
        <translation>Não foi possível abrir “%1”: ele está em outro computador, “%2”, e só arquivos deste computador podem ser adicionados.

O script não foi alterado.</translation>
    </message>
    <message>
        <source>Some characters of “%1” were not valid text in the system&apos;s encoding (%2): replaced, they cannot be saved back as they were.

Add it with those characters replaced by “�”?</source>
        <translation>Alguns caracteres de “%1” não eram texto válido na codificação do sistema (%2): substituídos, não podem ser salvos de volta como eram.

Adicionar com esses caracteres substituídos por “�”?</translation>
    </message>
    <message>
        <source>Some characters of the script cannot be written in the system&apos;s encoding (%1) and would be lost.

Save anyway?</source>
        <translation>Alguns caracteres do script não podem ser escritos na codificação do sistema (%1) e seriam perdidos.

Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>The Steps value “%1” is out of range.

Steps must be a number from -32768 to 32767.</source>
        <translation>O valor de Passos “%1” está fora do intervalo.

Passos deve ser um número de -32768 a 32767.</translation>
    </message>
    <message>
        <source>This script would be too large for the editor: one Create script writes at most %1 characters.

Use fewer steps or a shorter clan tag, name or wait.</source>
        <translation>Este script seria grande demais para o editor: um “Criar script” escreve no máximo %1 caracteres.

Use menos passos ou uma tag de clã, um nome ou uma espera mais curtos.</translation>
    </message>
    <message>
        <source>The script would be too large: it holds at most %1 characters.

Save it and clear the editor, or add less at a time.</source>
        <translation>O script ficaria grande demais: ele comporta no máximo %1 caracteres.

Salve-o e limpe o editor, ou adicione menos de cada vez.</translation>
    </message>
    <message>
        <source>There is not enough memory to %1.

The script was not changed.</source>
        <translation>Não há memória suficiente para %1.

O script não foi alterado.</translation>
    </message>
    <message>
        <source>There is not enough memory to open “%1”.

The script was not changed.</source>
        <translation>Não há memória suficiente para abrir “%1”.

O script não foi alterado.</translation>
    </message>
    <message>
        <source>There is not enough memory to save “%1”.

The file on disk was not changed; the script is still in the editor.</source>
        <translation>Não há memória suficiente para salvar “%1”.

O arquivo no disco não foi alterado; o script continua no editor.</translation>
    </message>
    <message>
        <source>the program was ended by %1</source>
        <translation>o programa foi encerrado por %1</translation>
    </message>
    <message>
        <source>Could not write the script to standard output: %1</source>
        <translation>Não foi possível escrever o script na saída padrão: %1</translation>
    </message>
    <message>
        <source>Some characters of the script cannot be written in the system&apos;s encoding (%1). Nothing was written.</source>
        <translation>Alguns caracteres do script não podem ser escritos na codificação do sistema (%1). Nada foi escrito.</translation>
    </message>
    <message>
        <source>cannot connect to the display: none is set (DISPLAY is empty); --create and --help work without one.</source>
        <translation>não é possível conectar à tela: nenhuma está definida (DISPLAY está vazia); --create e --help funcionam sem ela.</translation>
    </message>
    <message>
        <source>cannot connect to the display “%1”: no window system answers there; --create and --help work without one.</source>
        <translation>não é possível conectar à tela “%1”: nenhum sistema de janelas responde lá; --create e --help funcionam sem ela.</translation>
    </message>
    <message>
        <source>the window system could not start: %1 --create and --help work without one.</source>
        <translation>o sistema de janelas não pôde iniciar: %1 --create e --help funcionam sem ele.</translation>
    </message>
    <message>
        <source>There is no pattern “%1”: the patterns are cycle, wave, sweep and random.</source>
        <translation>Não existe o padrão “%1”: os padrões são cycle, wave, sweep e random.</translation>
    </message>
    <message>
        <source>The --%1 value “%2” is not text in the system&apos;s encoding (%3): the bytes shown as “�” are not characters there.</source>
        <translation>O valor “%2” de --%1 não é texto na codificação do sistema (%3): os bytes mostrados como “�” não são caracteres nela.</translation>
    </message>
    <message>
        <source>The colours “%1” are not a list of colour digits: give one or more of 0 to 9, such as 1234567.</source>
        <translation>As cores “%1” não são uma lista de dígitos de cor: informe um ou mais de 0 a 9, como 1234567.</translation>
    </message>
    <message>
        <source>The seed “%1” is not a whole number from 0 to 4294967295 written in the digits 0 to 9.</source>
        <translation>A semente “%1” não é um número inteiro de 0 a 4294967295 escrito com os dígitos 0 a 9.</translation>
    </message>
    <message>
        <source>Saved “%1”, but the copy of its old text beside it, “%2”, could not be removed: %3

The file holds the script; remove that copy yourself.</source>
        <translation>“%1” foi salvo, mas a cópia do texto antigo ao lado dele, “%2”, não pôde ser removida: %3

O arquivo contém o script; remova essa cópia você mesmo.</translation>
    </message>
    <message>
        <source>Saved “%1”, but the copy of its old text beside it, “%2”, could not be removed: %3</source>
        <translation>“%1” foi salvo, mas a cópia do texto antigo ao lado dele, “%2”, não pôde ser removida: %3</translation>
    </message>
    <message>
        <source>Saved “%1”, but its folder could not be synced to disk: %2

The file holds the script, but whether the save would survive a power cut now is not known.</source>
        <translation>“%1” foi salvo, mas a pasta dele não pôde ser sincronizada com o disco: %2

O arquivo contém o script, mas não se sabe se o salvamento sobreviveria agora a uma queda de energia.</translation>
    </message>
    <message>
        <source>Saved “%1”, but its folder could not be synced to disk: %2 Whether the save would survive a power cut now is not known.</source>
        <translation>“%1” foi salvo, mas a pasta dele não pôde ser sincronizada com o disco: %2 Não se sabe se o salvamento sobreviveria agora a uma queda de energia.</translation>
    </message>
    <message>
        <source>%1, %2: %3 min %4 s at %5</source>
        <translation>%1, %2: %3 min %4 s a %5</translation>
    </message>
    <message>
        <source>it names the descriptor %1, which the program was not started with</source>
        <translation>é o descritor %1, que o programa não recebeu ao ser iniciado</translation>
    </message>
    <message>
        <source>--create opens no files, and “%1” is not an option.</source>
        <translation>--create não abre arquivos, e “%1” não é uma opção.</translation>
    </message>
    <message>
        <source>--tag, --name, --steps, --wait, --output, --pattern, --colours and --seed need --create.</source>
        <translation>--tag, --name, --steps, --wait, --output, --pattern, --colours e --seed precisam de --create.</translation>
    </message>
    <message>
        <source>--colours and --seed need --pattern.</source>
        <translation>--colours e --seed precisam de --pattern.</translation>
    </message>
    <message>
        <source>--seed is for --pattern random only.</source>
        <translation>--seed só serve com --pattern random.</translation>
    </message>
    <message>
        <source>The --%1 value holds a line break or another control character, which a line of the script cannot hold.</source>
        <translation>O valor de --%1 contém uma quebra de linha ou outro caractere de controle, que uma linha do script não pode conter.</translation>
    </message>
    <message>
        <source>The --steps value “%1” does not start with a number: Steps must be a number from -32768 to 32767.</source>
        <translation>O valor “%1” de --steps não começa com um número: Passos deve ser um número de -32768 a 32767.</translation>
    </message>
    <message>
        <source>The --output value is empty: give a file name, or - for standard output.</source>
        <translation>O valor de --output está vazio: informe um nome de arquivo, ou - para a saída padrão.</translation>
    </message>
    <message>
        <source>Try ‘%1 --help’ for more information.</source>
        <translation>Tente “%1 --help” para mais informações.</translation>
    </message>
    <message>
        <source>This code is inside “wait”: the game will not wait as this line says. Ctrl+Z takes it back.</source>
        <translation>Este código está dentro de “wait”: o jogo não vai esperar como esta linha diz. Ctrl+Z o desfaz.</translation>
    </message>
    <message>
        <source>The time “%1” is not a number of seconds such as 4 or 4.5, with at most three decimals.</source>
        <translation>O tempo “%1” não é um número de segundos como 4 ou 4.5, com no máximo três casas decimais.</translation>
    </message>
    <message>
        <source>The frames per second “%1” are not a whole number from 1 to 1000.</source>
        <translation>Os quadros por segundo “%1” não são um número inteiro de 1 a 1000.</translation>
    </message>
    <message>
        <source>--fps is for --fit only.</source>
        <translation>--fps só serve com --fit.</translation>
    </message>
    <message>
        <source>--fit chooses the wait: give --fit or --wait, not both.</source>
        <translation>--fit escolhe a espera: use --fit ou --wait, não os dois.</translation>
    </message>
    <message>
        <source>The script cannot fit into %1 s: even a wait of one frame for each step is longer.</source>
        <translation>O script não cabe em %1 s: mesmo uma espera de um quadro por passo é mais longa.</translation>
    </message>
    <message numerus="yes">
        <source>It fits, %n frames under the time.</source>
        <translation>
            <numerusform>Cabe, %n quadro abaixo do tempo.</numerusform>
            <numerusform>Cabe, %n quadros abaixo do tempo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is %n frames over the time.</source>
        <translation>
            <numerusform>Passa do tempo em %n quadro.</numerusform>
            <numerusform>Passa do tempo em %n quadros.</numerusform>
        </translation>
    </message>
</context>
</TS>
