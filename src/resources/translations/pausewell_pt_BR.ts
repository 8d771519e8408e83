<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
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
        <source>Pause WELL keeps no settings, writes no files and has no network traffic of its own. It starts at login; launching it again while it runs brings back its window instead of starting a second copy.</source>
        <translation>O Pause WELL não guarda configurações, não grava arquivos e não gera tráfego de rede próprio. Ele inicia junto com a sessão; abri-lo de novo enquanto está em execução traz de volta sua janela em vez de iniciar uma segunda cópia.</translation>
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
</TS>
