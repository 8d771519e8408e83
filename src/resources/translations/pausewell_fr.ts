<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>no display to show the window on (DISPLAY is not set)</source>
        <translation>aucun écran où afficher la fenêtre (DISPLAY n’est pas défini)</translation>
    </message>
    <message>
        <source>cannot start: %1</source>
        <translation>impossible de démarrer : %1</translation>
    </message>
    <message>
        <source>cannot continue: %1</source>
        <translation>impossible de continuer : %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>opérande supplémentaire « %1 »</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>option invalide -- « %1 »</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>option non reconnue « %1 »</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>l’option « %1 » n’accepte pas d’argument</translation>
    </message>
    <message>
        <source>--autostart and --no-autostart cannot be used together</source>
        <translation>--autostart et --no-autostart ne peuvent pas être utilisées ensemble</translation>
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
        <translation>Utilisation : pausewell [OPTION]
Lance Pause WELL, le rappel horaire pour s’étirer : une petite fenêtre dans le
coin de l’écran qui apparaît avec un son maintenant puis toutes les heures,
avec une séance de six étirements à faire au bureau. S’il est déjà lancé,
ramène sa fenêtre.

      --no-autostart  ne plus lancer Pause WELL à l’ouverture de session pour
                        cet utilisateur, puis quitter
      --autostart     le lancer de nouveau à l’ouverture de session (annule
                        --no-autostart), puis quitter
      --help          afficher l’aide et quitter
      --version       afficher des informations de version et quitter

Les options de lancement automatique écrivent ou suppriment le fichier
$XDG_CONFIG_HOME/autostart/%1.desktop
de cet utilisateur ($XDG_CONFIG_HOME vaut ~/.config s’il n’est pas défini) ;
une copie déjà lancée reste telle quelle.

Code de sortie : 0 si tout va bien, 1 si le programme n’a pas pu démarrer ou
si le réglage de lancement automatique n’a pas pu être modifié, 2 si la ligne
de commande est incorrecte.

Page d’accueil : &lt;%2&gt;</translation>
    </message>
    <message>
        <source>License: MIT &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licence : MIT &lt;https://opensource.org/licenses/MIT&gt;.
Ceci est un logiciel libre : vous pouvez le modifier et le redistribuer.
Il n’y a AUCUNE GARANTIE, dans les limites permises par la loi.</translation>
    </message>
    <message>
        <source>Try &apos;pausewell --help&apos; for more information.</source>
        <translation>Saisissez « pausewell --help » pour plus d’informations.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>Pause WELL will no longer start at login for this user: wrote %1</source>
        <translation>Pause WELL ne se lancera plus à l’ouverture de session pour cet utilisateur : %1 écrit</translation>
    </message>
    <message>
        <source>cannot find your configuration folder: neither XDG_CONFIG_HOME nor HOME is set to an absolute path</source>
        <translation>impossible de trouver votre dossier de configuration : ni XDG_CONFIG_HOME ni HOME ne contient un chemin absolu</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not the file &apos;pausewell --no-autostart&apos; writes, so it was left in place; it may be your own: edit or remove it yourself to choose whether Pause WELL starts at login</source>
        <translation>%1 n’est pas le fichier qu’écrit « pausewell --no-autostart », il a donc été laissé en place ; c’est peut-être le vôtre : modifiez-le ou supprimez-le vous-même pour choisir si Pause WELL se lance à l’ouverture de session</translation>
    </message>
    <message>
        <source>%1 is not the file &apos;pausewell --no-autostart&apos; writes, so it was not changed; it may be your own: edit or remove it yourself to choose whether Pause WELL starts at login</source>
        <translation>%1 n’est pas le fichier qu’écrit « pausewell --no-autostart », il n’a donc pas été modifié ; c’est peut-être le vôtre : modifiez-le ou supprimez-le vous-même pour choisir si Pause WELL se lance à l’ouverture de session</translation>
    </message>
    <message>
        <source>Pause WELL already starts at login for this user: there is no %1</source>
        <translation>Pause WELL se lance déjà à l’ouverture de session pour cet utilisateur : %1 n’existe pas</translation>
    </message>
    <message>
        <source>Pause WELL already does not start at login for this user: %1 switches it off</source>
        <translation>Pause WELL ne se lance déjà plus à l’ouverture de session pour cet utilisateur : %1 le désactive</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>Pause WELL will start at login again for this user: removed %1</source>
        <translation>Pause WELL se lancera de nouveau à l’ouverture de session pour cet utilisateur : %1 supprimé</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erreur d’écriture : %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Stretch Reminder</source>
        <translation>Rappel d’étirements</translation>
    </message>
    <message>
        <source>Reminds you every hour to get up from the desk and stretch, with short videos to follow</source>
        <translation>Vous rappelle toutes les heures de quitter votre bureau pour vous étirer, avec de courtes vidéos à suivre</translation>
    </message>
    <message>
        <source>stretch;break;reminder;exercise;RSI;posture;health;</source>
        <translation>étirement;pause;rappel;exercice;TMS;posture;santé;</translation>
    </message>
    <message>
        <source>Reminds you every hour to get up from the desk and stretch</source>
        <translation>Vous rappelle toutes les heures de quitter votre bureau pour vous étirer</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Reach for the Sky,</source>
        <translation>Vers le ciel,</translation>
    </message>
    <message>
        <source>Sit with a straight back with both hands in lap. Lift one arm out to the side, then reach up and over your head. Spread fingers. Lower arm and repeat on other side.</source>
        <translation>Assis le dos droit, les deux mains sur les genoux. Lever un bras sur le côté, puis le tendre vers le haut et au-dessus de la tête. Écarter les doigts. Baisser le bras et répéter de l’autre côté.</translation>
    </message>
    <message>
        <source>Shoulder Shrug,</source>
        <translation>Haussement d’épaules,</translation>
    </message>
    <message>
        <source>Let your arms relax at your sides. Slowly lift your shoulders straight up, roll them back, then drop them down to the starting position. Repeat several times.</source>
        <translation>Bras détendus le long du corps. Monter lentement les épaules bien droit, les rouler vers l’arrière, puis les laisser redescendre en position de départ. Répéter plusieurs fois.</translation>
    </message>
    <message>
        <source>Finger Stretch,</source>
        <translation>Étirement des doigts,</translation>
    </message>
    <message>
        <source>With fingertips (but not palms) touching, lower your hands from chin level to chest level. Rotate fingers toward body</source>
        <translation>Bouts des doigts (mais pas les paumes) en contact, descendre les mains du niveau du menton au niveau de la poitrine. Tourner les doigts vers le corps</translation>
    </message>
    <message>
        <source>Palm Press,</source>
        <translation>Paumes pressées,</translation>
    </message>
    <message>
        <source>With palms touching, lower your hands from chin level to chest level.</source>
        <translation>Paumes l’une contre l’autre, descendre les mains du niveau du menton au niveau de la poitrine.</translation>
    </message>
    <message>
        <source>Wingspread,</source>
        <translation>Ailes déployées,</translation>
    </message>
    <message>
        <source>With hands clasped behind head, move elbows backward and hold for a few seconds.</source>
        <translation>Mains jointes derrière la tête, porter les coudes vers l’arrière et tenir quelques secondes.</translation>
    </message>
    <message>
        <source>Inverted Wrist Flexor Stretch,</source>
        <translation>Fléchisseurs inversés,</translation>
    </message>
    <message>
        <source>With elbow bent and fingers pointing upward, apply mild pressure to fingers as you straighten your arm out in front of you. Switch sides.</source>
        <translation>Coude plié et doigts vers le haut, exercer une légère pression sur les doigts en tendant le bras devant vous. Changer de côté.</translation>
    </message>
    <message>
        <source>Wrist Extensor,</source>
        <translation>Extenseurs du poignet,</translation>
    </message>
    <message>
        <source>With arm straight out in front of you and fingers pointing to the ground, apply mild presure on knuckles bending the wrist slightly further.</source>
        <translation>Bras tendu devant vous et doigts vers le sol, exercer une légère pression sur les jointures pour plier le poignet un peu plus.</translation>
    </message>
    <message>
        <source>Hands Over Eyes,</source>
        <translation>Mains sur les yeux,</translation>
    </message>
    <message>
        <source>Start with hands up. Cover eyes with palms. Hold for a count of 5, then return hands to starting position.</source>
        <translation>Commencer mains levées. Couvrir les yeux avec les paumes. Tenir en comptant jusqu’à 5, puis ramener les mains en position de départ.</translation>
    </message>
    <message>
        <source>Hands Overhead,</source>
        <translation>Mains au-dessus de la tête,</translation>
    </message>
    <message>
        <source>Interlock fingers and extend over head. Lean to one side and then the other.</source>
        <translation>Entrelacer les doigts et tendre les bras au-dessus de la tête. Se pencher d’un côté, puis de l’autre.</translation>
    </message>
    <message>
        <source>Chin Tuck,</source>
        <translation>Rentrer le menton,</translation>
    </message>
    <message>
        <source>Sit up, exhale, and place finger on chin. Relax your neck and move head back so chin tucks in.</source>
        <translation>Se redresser, expirer et poser un doigt sur le menton. Détendre la nuque et reculer la tête pour rentrer le menton.</translation>
    </message>
    <message>
        <source>Arms Overhead,</source>
        <translation>Bras au-dessus de la tête,</translation>
    </message>
    <message>
        <source>Raise arms overhead, touching palms together. Reach slightly upwards. Return to starting position.</source>
        <translation>Lever les bras au-dessus de la tête, paumes l’une contre l’autre. S’étirer légèrement vers le haut. Revenir en position de départ.</translation>
    </message>
    <message>
        <source>Hands to Floor,</source>
        <translation>Mains au sol,</translation>
    </message>
    <message>
        <source>Sit towards the front of your seat. Lean forward and touch the floor. Gently inhale and arch your mid-back. Return to sitting position.</source>
        <translation>S’asseoir à l’avant du siège. Se pencher en avant et toucher le sol. Inspirer doucement et cambrer le milieu du dos. Revenir en position assise.</translation>
    </message>
    <message>
        <source>Elbow &amp;&amp; Finger Extension,</source>
        <translation>Extension coudes &amp;&amp; doigts,</translation>
    </message>
    <message>
        <source>Start with elbows bent, arms parallel to the floor, and fingers clenched. Straighten arms out in front of you, while spreading fingers and extending wrists. Repeat several times.</source>
        <translation>Commencer coudes pliés, bras parallèles au sol, poings serrés. Tendre les bras devant vous en écartant les doigts et en étendant les poignets. Répéter plusieurs fois.</translation>
    </message>
    <message>
        <source>Mid Back Stretch,</source>
        <translation>Milieu du dos,</translation>
    </message>
    <message>
        <source>With both arms straight out in front of you, pull one wrist away from yourself just a bit further. Arch your back slightly, and take a deep breath.</source>
        <translation>Les deux bras tendus devant vous, éloigner un poignet de vous en le tirant encore un peu. Cambrer légèrement le dos et respirer profondément.</translation>
    </message>
    <message>
        <source>Wrist Flexor Stretch,</source>
        <translation>Fléchisseurs du poignet,</translation>
    </message>
    <message>
        <source>With one arm straight out in front of you, palm facing out and fingers pointing up, pull fingers with mild presure back towards your body. Switch sides.</source>
        <translation>Un bras tendu devant vous, paume vers l’avant et doigts vers le haut, ramener les doigts vers le corps avec une légère pression. Changer de côté.</translation>
    </message>
    <message>
        <source>Trunk Twist,</source>
        <translation>Rotation du tronc,</translation>
    </message>
    <message>
        <source>Place left hand on right leg. Twist torso to the right, looking over shoulder. Return to the center and repeat to the other side.</source>
        <translation>Poser la main gauche sur la jambe droite. Tourner le buste vers la droite en regardant par-dessus l’épaule. Revenir au centre et répéter de l’autre côté.</translation>
    </message>
    <message>
        <source>Standing Arm Rotation,</source>
        <translation>Rotation des bras debout,</translation>
    </message>
    <message>
        <source>With arms out to your sides, palms facing down, slowly rotate arms so palms face upwards. Arch your back slightly, and hold for a few seconds.</source>
        <translation>Bras écartés sur les côtés, paumes vers le bas, tourner lentement les bras pour que les paumes regardent vers le haut. Cambrer légèrement le dos et tenir quelques secondes.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>Cannot open the media file &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir le fichier multimédia « %1 » : %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>missing: %1; </source>
        <translation>manquant : %1 ;</translation>
    </message>
    <message>
        <source>the GStreamer plugins that decode this kind of file are not installed (%1they come with gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad and gstreamer1.0-plugins-ugly)</source>
        <translation>les greffons GStreamer qui décodent ce type de fichier ne sont pas installés (%1ils sont fournis par gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad et gstreamer1.0-plugins-ugly)</translation>
    </message>
    <message>
        <source>it is not a playable sound or video</source>
        <translation>ce n’est ni un son ni une vidéo lisible</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Hourly reminder to stretch, with a short guided routine</source>
        <translation>Rappel toutes les heures pour s’étirer, avec une courte séance guidée</translation>
    </message>
    <message>
        <source>Pause WELL reminds people who sit at a computer all day to take a break and stretch. It is a single small window that stays on top of the others in the bottom-right corner of the screen. It comes up with a chime when it starts and every hour after that.</source>
        <translation>Pause WELL rappelle aux personnes assises toute la journée devant un ordinateur de faire une pause pour s’étirer. C’est une seule petite fenêtre qui reste au-dessus des autres, dans le coin inférieur droit de l’écran. Elle apparaît avec un carillon au démarrage, puis toutes les heures.</translation>
    </message>
    <message>
        <source>From the window you can start a routine of six desk stretches drawn at random from seventeen. Each one shows its name and instructions and plays a short video of the movement for 28 seconds. You can also put the reminder away until the next hour, or exit. On the hourly reminder the routine starts by itself.</source>
        <translation>Depuis la fenêtre, vous pouvez lancer une séance de six étirements au bureau, tirés au hasard parmi dix-sept. Chacun affiche son nom et ses instructions et montre pendant 28 secondes une courte vidéo du mouvement. Vous pouvez aussi ranger le rappel jusqu’à l’heure suivante, ou quitter. Lors du rappel horaire, la séance démarre d’elle-même.</translation>
    </message>
    <message>
        <source>It starts at login; launching it again while it runs brings back its window instead of starting a second copy. The command pausewell --no-autostart switches the start at login off for one user, on any desktop, and pausewell --autostart switches it on again.</source>
        <translation>Il démarre à l’ouverture de session ; le relancer pendant qu’il tourne ramène sa fenêtre au lieu de lancer une seconde copie. La commande pausewell --no-autostart désactive le lancement à l’ouverture de session pour un utilisateur, quel que soit le bureau, et pausewell --autostart le réactive.</translation>
    </message>
    <message>
        <source>Pause WELL keeps no settings and has no network traffic of its own. While it runs it holds a lock and a socket in the user&apos;s runtime folder. GStreamer, which plays its sound and video, keeps its plugin registry cache in ~/.cache/gstreamer-1.0/. The program writes a file of its own only when asked to: the per-user autostart entry in ~/.config/autostart/.</source>
        <translation>Pause WELL n’enregistre aucun réglage et ne génère aucun trafic réseau de lui-même. Pendant qu’il tourne, il garde un verrou et une socket dans le dossier d’exécution de l’utilisateur. GStreamer, qui joue son son et ses vidéos, conserve le cache de son registre de greffons dans ~/.cache/gstreamer-1.0/. Le programme n’écrit de fichier à lui que si on le lui demande : l’entrée de lancement automatique propre à l’utilisateur dans ~/.config/autostart/.</translation>
    </message>
</context>
<context>
    <name>PauseWELLMainForm</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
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
        <translation>Travailler longtemps dans un bureau ou devant un ordinateur peut solliciter les muscles du cou, des épaules et du dos, ce qui peut entraîner tensions et raideurs. Ces tensions peuvent provoquer des maux de tête ainsi que des douleurs au dos, au cou et aux épaules. Négligées, elles peuvent aussi nuire à votre efficacité au travail et à votre qualité de vie en général. Des techniques simples comme Pause Well peuvent aider à soulager la douleur et d’autres symptômes en relâchant les tensions et en améliorant la force et la souplesse musculaires.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <translation>Exercice %1 sur %2</translation>
    </message>
    <message>
        <source>Video: %1</source>
        <translation>Vidéo : %1</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <translation>Exercice %1 sur %2 : %3</translation>
    </message>
</context>
</TS>
