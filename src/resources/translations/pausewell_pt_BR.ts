<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>no display to show the window on (DISPLAY is not set)</source>
        <translation>nenhuma tela onde mostrar a janela (DISPLAY não está definida)</translation>
    </message>
    <message>
        <source>cannot start: %1</source>
        <translation>não foi possível iniciar: %1</translation>
    </message>
    <message>
        <source>cannot continue: %1</source>
        <translation>não foi possível continuar: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>operando extra “%1”</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opção inválida -- “%1”</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opção não reconhecida “%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>a opção “%1” não permite argumento</translation>
    </message>
    <message>
        <source>--autostart and --no-autostart cannot be used together</source>
        <translation>--autostart e --no-autostart não podem ser usadas juntas</translation>
    </message>
    <message>
        <source>Usage: pausewell [OPTION]
Start Pause WELL, the hourly reminder to stretch: a small window in the corner
of the screen that comes up with a chime now and every hour, with a routine of
six desk stretches. If it is already running, bring its window back.

      --no-autostart  do not start Pause WELL at login for this user, and exit
      --autostart     start it at login again (undo --no-autostart), and exit
      --help          display this help and exit
      --version       output version information and exit

The autostart options write or remove this user&apos;s
$XDG_CONFIG_HOME/autostart/%1.desktop
($XDG_CONFIG_HOME is ~/.config if unset); a running copy is left as it is.

Exit status: 0 if OK, 1 if the program could not start or the autostart
setting could not be changed, 2 for a wrong command line.

Home page: &lt;%2&gt;</source>
        <translation>Uso: pausewell [OPÇÃO]
Inicia o Pause WELL, o lembrete de hora em hora para se alongar: uma pequena
janela no canto da tela que aparece com um som agora e a cada hora, com uma
rotina de seis alongamentos para fazer na mesa. Se ele já estiver em
execução, traz sua janela de volta.

      --no-autostart  não inicia mais o Pause WELL junto com a sessão deste
                        usuário, e sai
      --autostart     volta a iniciá-lo junto com a sessão (desfaz
                        --no-autostart), e sai
      --help          mostra esta ajuda e sai
      --version       informa a versão e sai

As opções de início automático gravam ou removem o arquivo
$XDG_CONFIG_HOME/autostart/%1.desktop
deste usuário ($XDG_CONFIG_HOME é ~/.config se não estiver definida); uma
cópia já em execução continua como está.

Status de saída: 0 se OK, 1 se o programa não pôde iniciar ou se a
configuração de início automático não pôde ser alterada, 2 para uma linha de
comando incorreta.

Página inicial: &lt;%2&gt;</translation>
    </message>
    <message>
        <source>License: MIT &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licença: MIT &lt;https://opensource.org/licenses/MIT&gt;.
Este é um software livre: você é livre para alterá-lo e redistribuí-lo.
NÃO HÁ QUALQUER GARANTIA, na máxima extensão permitida em lei.</translation>
    </message>
    <message>
        <source>Try &apos;pausewell --help&apos; for more information.</source>
        <translation>Tente “pausewell --help” para mais informações.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>não foi possível criar %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Pause WELL will no longer start at login for this user: wrote %1</source>
        <translation>O Pause WELL não vai mais iniciar junto com a sessão deste usuário: %1 gravado</translation>
    </message>
    <message>
        <source>cannot find your configuration folder: neither XDG_CONFIG_HOME nor HOME is set to an absolute path</source>
        <translation>não foi possível encontrar sua pasta de configuração: nem XDG_CONFIG_HOME nem HOME contêm um caminho absoluto</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is not the file &apos;pausewell --no-autostart&apos; writes, so it was left in place; it may be your own: edit or remove it yourself to choose whether Pause WELL starts at login</source>
        <translation>%1 não é o arquivo que “pausewell --no-autostart” grava, por isso foi deixado onde está; ele pode ser seu: edite-o ou remova-o você mesmo para escolher se o Pause WELL inicia junto com a sessão</translation>
    </message>
    <message>
        <source>%1 is not the file &apos;pausewell --no-autostart&apos; writes, so it was not changed; it may be your own: edit or remove it yourself to choose whether Pause WELL starts at login</source>
        <translation>%1 não é o arquivo que “pausewell --no-autostart” grava, por isso não foi alterado; ele pode ser seu: edite-o ou remova-o você mesmo para escolher se o Pause WELL inicia junto com a sessão</translation>
    </message>
    <message>
        <source>Pause WELL already starts at login for this user: there is no %1</source>
        <translation>O Pause WELL já inicia junto com a sessão deste usuário: %1 não existe</translation>
    </message>
    <message>
        <source>Pause WELL already does not start at login for this user: %1 switches it off</source>
        <translation>O Pause WELL já não inicia junto com a sessão deste usuário: %1 o desativa</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>não foi possível remover %1: %2</translation>
    </message>
    <message>
        <source>Pause WELL will start at login again for this user: removed %1</source>
        <translation>O Pause WELL vai voltar a iniciar junto com a sessão deste usuário: %1 removido</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erro de escrita: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Stretch Reminder</source>
        <translation>Lembrete de alongamento</translation>
    </message>
    <message>
        <source>Reminds you every hour to get up from the desk and stretch, with short videos to follow</source>
        <translation>Lembra você a cada hora de levantar da mesa e se alongar, com vídeos curtos para acompanhar</translation>
    </message>
    <message>
        <source>stretch;break;reminder;exercise;RSI;posture;health;</source>
        <translation>alongamento;pausa;lembrete;exercício;LER;postura;saúde;</translation>
    </message>
    <message>
        <source>Reminds you every hour to get up from the desk and stretch</source>
        <translation>Lembra você a cada hora de levantar da mesa e se alongar</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Reach for the Sky,</source>
        <translation>Alcance o céu,</translation>
    </message>
    <message>
        <source>Sit with a straight back with both hands in lap. Lift one arm out to the side, then reach up and over your head. Spread fingers. Lower arm and repeat on other side.</source>
        <translation>Sente-se com as costas retas e as duas mãos no colo. Levante um braço para o lado e depois estique-o para cima, por sobre a cabeça. Abra os dedos. Abaixe o braço e repita do outro lado.</translation>
    </message>
    <message>
        <source>Shoulder Shrug,</source>
        <translation>Elevação dos ombros,</translation>
    </message>
    <message>
        <source>Let your arms relax at your sides. Slowly lift your shoulders straight up, roll them back, then drop them down to the starting position. Repeat several times.</source>
        <translation>Deixe os braços relaxados ao lado do corpo. Levante os ombros devagar, bem para cima, gire-os para trás e depois solte-os até a posição inicial. Repita várias vezes.</translation>
    </message>
    <message>
        <source>Finger Stretch,</source>
        <translation>Alongamento dos dedos,</translation>
    </message>
    <message>
        <source>With fingertips (but not palms) touching, lower your hands from chin level to chest level. Rotate fingers toward body</source>
        <translation>Com as pontas dos dedos (mas não as palmas) se tocando, abaixe as mãos da altura do queixo até a altura do peito. Gire os dedos em direção ao corpo</translation>
    </message>
    <message>
        <source>Palm Press,</source>
        <translation>Pressão das palmas,</translation>
    </message>
    <message>
        <source>With palms touching, lower your hands from chin level to chest level.</source>
        <translation>Com as palmas se tocando, abaixe as mãos da altura do queixo até a altura do peito.</translation>
    </message>
    <message>
        <source>Wingspread,</source>
        <translation>Asas abertas,</translation>
    </message>
    <message>
        <source>With hands clasped behind head, move elbows backward and hold for a few seconds.</source>
        <translation>Com as mãos entrelaçadas atrás da cabeça, leve os cotovelos para trás e segure por alguns segundos.</translation>
    </message>
    <message>
        <source>Inverted Wrist Flexor Stretch,</source>
        <translation>Flexores invertidos,</translation>
    </message>
    <message>
        <source>With elbow bent and fingers pointing upward, apply mild pressure to fingers as you straighten your arm out in front of you. Switch sides.</source>
        <translation>Com o cotovelo dobrado e os dedos apontando para cima, faça uma leve pressão nos dedos enquanto estica o braço à sua frente. Troque de lado.</translation>
    </message>
    <message>
        <source>Wrist Extensor,</source>
        <translation>Extensores do punho,</translation>
    </message>
    <message>
        <source>With arm straight out in front of you and fingers pointing to the ground, apply mild presure on knuckles bending the wrist slightly further.</source>
        <translation>Com o braço esticado à sua frente e os dedos apontando para o chão, faça uma leve pressão nos nós dos dedos, dobrando o punho um pouco mais.</translation>
    </message>
    <message>
        <source>Hands Over Eyes,</source>
        <translation>Mãos sobre os olhos,</translation>
    </message>
    <message>
        <source>Start with hands up. Cover eyes with palms. Hold for a count of 5, then return hands to starting position.</source>
        <translation>Comece com as mãos para cima. Cubra os olhos com as palmas. Segure contando até 5 e depois volte as mãos à posição inicial.</translation>
    </message>
    <message>
        <source>Hands Overhead,</source>
        <translation>Mãos acima da cabeça,</translation>
    </message>
    <message>
        <source>Interlock fingers and extend over head. Lean to one side and then the other.</source>
        <translation>Entrelace os dedos e estique os braços acima da cabeça. Incline-se para um lado e depois para o outro.</translation>
    </message>
    <message>
        <source>Chin Tuck,</source>
        <translation>Queixo para dentro,</translation>
    </message>
    <message>
        <source>Sit up, exhale, and place finger on chin. Relax your neck and move head back so chin tucks in.</source>
        <translation>Sente-se ereto, expire e coloque um dedo no queixo. Relaxe o pescoço e leve a cabeça para trás, recolhendo o queixo.</translation>
    </message>
    <message>
        <source>Arms Overhead,</source>
        <translation>Braços para cima,</translation>
    </message>
    <message>
        <source>Raise arms overhead, touching palms together. Reach slightly upwards. Return to starting position.</source>
        <translation>Levante os braços acima da cabeça, com as palmas juntas. Estique-se um pouco para cima. Volte à posição inicial.</translation>
    </message>
    <message>
        <source>Hands to Floor,</source>
        <translation>Mãos no chão,</translation>
    </message>
    <message>
        <source>Sit towards the front of your seat. Lean forward and touch the floor. Gently inhale and arch your mid-back. Return to sitting position.</source>
        <translation>Sente-se na parte da frente do assento. Incline-se para a frente e toque o chão. Inspire suavemente e arqueie o meio das costas. Volte a se sentar.</translation>
    </message>
    <message>
        <source>Elbow &amp;&amp; Finger Extension,</source>
        <translation>Cotovelos &amp;&amp; dedos,</translation>
    </message>
    <message>
        <source>Start with elbows bent, arms parallel to the floor, and fingers clenched. Straighten arms out in front of you, while spreading fingers and extending wrists. Repeat several times.</source>
        <translation>Comece com os cotovelos dobrados, os braços paralelos ao chão e as mãos fechadas. Estique os braços à sua frente, abrindo os dedos e estendendo os punhos. Repita várias vezes.</translation>
    </message>
    <message>
        <source>Mid Back Stretch,</source>
        <translation>Meio das costas,</translation>
    </message>
    <message>
        <source>With both arms straight out in front of you, pull one wrist away from yourself just a bit further. Arch your back slightly, and take a deep breath.</source>
        <translation>Com os dois braços esticados à sua frente, puxe um punho só um pouco mais para longe de você. Arqueie levemente as costas e respire fundo.</translation>
    </message>
    <message>
        <source>Wrist Flexor Stretch,</source>
        <translation>Flexores do punho,</translation>
    </message>
    <message>
        <source>With one arm straight out in front of you, palm facing out and fingers pointing up, pull fingers with mild presure back towards your body. Switch sides.</source>
        <translation>Com um braço esticado à sua frente, palma virada para a frente e dedos para cima, puxe os dedos com leve pressão em direção ao corpo. Troque de lado.</translation>
    </message>
    <message>
        <source>Trunk Twist,</source>
        <translation>Torção do tronco,</translation>
    </message>
    <message>
        <source>Place left hand on right leg. Twist torso to the right, looking over shoulder. Return to the center and repeat to the other side.</source>
        <translation>Coloque a mão esquerda na perna direita. Gire o tronco para a direita, olhando por sobre o ombro. Volte ao centro e repita para o outro lado.</translation>
    </message>
    <message>
        <source>Standing Arm Rotation,</source>
        <translation>Rotação dos braços em pé,</translation>
    </message>
    <message>
        <source>With arms out to your sides, palms facing down, slowly rotate arms so palms face upwards. Arch your back slightly, and hold for a few seconds.</source>
        <translation>Com os braços abertos para os lados e as palmas para baixo, gire devagar os braços até as palmas ficarem para cima. Arqueie levemente as costas e segure por alguns segundos.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>Cannot open the media file &quot;%1&quot;: %2</source>
        <translation>Não foi possível abrir o arquivo de mídia “%1”: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>missing: %1; </source>
        <translation>faltando: %1;</translation>
    </message>
    <message>
        <source>the GStreamer plugins that decode this kind of file are not installed (%1they come with gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad and gstreamer1.0-plugins-ugly)</source>
        <translation>os plugins do GStreamer que decodificam este tipo de arquivo não estão instalados (%1eles vêm com gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad e gstreamer1.0-plugins-ugly)</translation>
    </message>
    <message>
        <source>it is not a playable sound or video</source>
        <translation>não é um som nem um vídeo reproduzível</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Hourly reminder to stretch, with a short guided routine</source>
        <translation>Lembrete a cada hora para se alongar, com uma rotina guiada curta</translation>
    </message>
    <message>
        <source>Pause WELL reminds people who sit at a computer all day to take a break and stretch. It is a single small window that stays on top of the others in the bottom-right corner of the screen. It comes up with a chime when it starts and every hour after that.</source>
        <translation>O Pause WELL lembra quem passa o dia todo sentado diante do computador de fazer uma pausa e se alongar. É uma única janela pequena que fica acima das outras no canto inferior direito da tela. Ela aparece com um som ao iniciar e depois a cada hora.</translation>
    </message>
    <message>
        <source>From the window you can start a routine of six desk stretches drawn at random from seventeen. Each one shows its name and instructions and plays a short video of the movement for 28 seconds. You can also put the reminder away until the next hour, or exit. On the hourly reminder the routine starts by itself.</source>
        <translation>Na janela você pode iniciar uma rotina de seis alongamentos para fazer na mesa, sorteados entre dezessete. Cada um mostra seu nome e suas instruções e exibe por 28 segundos um vídeo curto do movimento. Você também pode guardar o lembrete até a próxima hora ou sair. No lembrete de cada hora, a rotina começa sozinha.</translation>
    </message>
    <message>
        <source>It starts at login; launching it again while it runs brings back its window instead of starting a second copy. The command pausewell --no-autostart switches the start at login off for one user, on any desktop, and pausewell --autostart switches it on again.</source>
        <translation>Ele inicia junto com a sessão; abri-lo de novo enquanto está em execução traz de volta sua janela em vez de iniciar uma segunda cópia. O comando pausewell --no-autostart desativa o início junto com a sessão para um usuário, em qualquer ambiente de trabalho, e pausewell --autostart o reativa.</translation>
    </message>
    <message>
        <source>Pause WELL keeps no settings and has no network traffic of its own. While it runs it holds a lock and a socket in the user&apos;s runtime folder. GStreamer, which plays its sound and video, keeps its plugin registry cache in ~/.cache/gstreamer-1.0/. The program writes a file of its own only when asked to: the per-user autostart entry in ~/.config/autostart/.</source>
        <translation>O Pause WELL não guarda configurações e não gera tráfego de rede próprio. Enquanto está em execução, ele mantém um bloqueio e um socket na pasta de execução do usuário. O GStreamer, que reproduz seu som e seus vídeos, guarda o cache do registro de plugins em ~/.cache/gstreamer-1.0/. O programa só grava um arquivo próprio quando solicitado: a entrada de início automático do usuário em ~/.config/autostart/.</translation>
    </message>
</context>
<context>
    <name>PauseWELLMainForm</name>
    <message>
        <source>Play</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Working in an office or at a computer for prolonged periods of time 
can put strain on the neck, shoulder and back muscles which in turn 
can lead to tension and stiffness. This tension can cause headaches, 
as well as back, neck and shoulder pain. If left unattended, it could 
also impact your ability to function effectively at work and your overall 
quality of life. Simple techniques such as Pause Well may help 
alleviate the pain and other symptoms by releasing tension and 
increasing muscle strength and flexibility.</source>
        <translation>Trabalhar em um escritório ou no computador por longos períodos pode sobrecarregar os músculos do pescoço, dos ombros e das costas, o que por sua vez pode causar tensão e rigidez. Essa tensão pode provocar dores de cabeça, além de dores nas costas, no pescoço e nos ombros. Se não for tratada, também pode afetar sua capacidade de render no trabalho e sua qualidade de vida em geral. Técnicas simples como o Pause Well podem ajudar a aliviar a dor e outros sintomas, liberando a tensão e aumentando a força e a flexibilidade musculares.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <translation>Exercício %1 de %2</translation>
    </message>
    <message>
        <source>Video: %1</source>
        <translation>Vídeo: %1</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <translation>Exercício %1 de %2: %3</translation>
    </message>
</context>
</TS>
