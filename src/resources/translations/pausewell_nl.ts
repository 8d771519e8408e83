<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>no display to show the window on (DISPLAY is not set)</source>
        <translation>geen beeldscherm om het venster op te tonen (DISPLAY is niet ingesteld)</translation>
    </message>
    <message>
        <source>cannot start: %1</source>
        <translation>kan niet starten: %1</translation>
    </message>
    <message>
        <source>cannot continue: %1</source>
        <translation>kan niet verder: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>overbodig argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>ongeldige optie -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>optie &apos;%1&apos; staat geen argument toe</translation>
    </message>
    <message>
        <source>--autostart and --no-autostart cannot be used together</source>
        <translation>--autostart en --no-autostart kunnen niet samen gebruikt worden</translation>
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
        <translation>Gebruik: pausewell [OPTIE]
Start Pause WELL, de herinnering om elk uur te rekken: een klein venster in de
hoek van het scherm dat nu en daarna elk uur met een geluid verschijnt, met een
reeks van zes rekoefeningen aan het bureau. Als het al draait, komt het venster
terug.

      --no-autostart  Pause WELL voor deze gebruiker niet meer starten bij het
                        aanmelden, en stoppen
      --autostart     het weer starten bij het aanmelden (maakt --no-autostart
                        ongedaan), en stoppen
      --help          deze hulptekst tonen en stoppen
      --version       programmaversie tonen en stoppen

De autostart-opties schrijven of verwijderen het bestand
$XDG_CONFIG_HOME/autostart/%1.desktop
van deze gebruiker ($XDG_CONFIG_HOME is ~/.config indien niet ingesteld); een
exemplaar dat al draait, blijft zoals het is.

Afsluitwaarde: 0 als alles goed ging, 1 als het programma niet kon starten of
de autostart-instelling niet kon worden gewijzigd, 2 bij een verkeerde
opdrachtregel.

Webpagina: &lt;%2&gt;</translation>
    </message>
    <message>
        <source>License: MIT &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licentie: MIT &lt;https://opensource.org/licenses/MIT&gt;.
Dit is vrije software: je mag het vrijelijk wijzigen en verder verspreiden.
Er is GEEN GARANTIE, voor zover de wet dit toestaat.</translation>
    </message>
    <message>
        <source>Try &apos;pausewell --help&apos; for more information.</source>
        <translation>Typ &apos;pausewell --help&apos; voor meer informatie.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>kan %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Pause WELL will no longer start at login for this user: wrote %1</source>
        <translation>Pause WELL start voor deze gebruiker niet meer bij het aanmelden: %1 geschreven</translation>
    </message>
    <message>
        <source>cannot find your configuration folder: neither XDG_CONFIG_HOME nor HOME is set to an absolute path</source>
        <translation>kan je configuratiemap niet vinden: XDG_CONFIG_HOME noch HOME bevat een absoluut pad</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 is not the file &apos;pausewell --no-autostart&apos; writes, so it was left in place; it may be your own: edit or remove it yourself to choose whether Pause WELL starts at login</source>
        <translation>%1 is niet het bestand dat &apos;pausewell --no-autostart&apos; schrijft, dus het is blijven staan; het is misschien van jezelf: bewerk of verwijder het zelf om te kiezen of Pause WELL bij het aanmelden start</translation>
    </message>
    <message>
        <source>%1 is not the file &apos;pausewell --no-autostart&apos; writes, so it was not changed; it may be your own: edit or remove it yourself to choose whether Pause WELL starts at login</source>
        <translation>%1 is niet het bestand dat &apos;pausewell --no-autostart&apos; schrijft, dus het is niet gewijzigd; het is misschien van jezelf: bewerk of verwijder het zelf om te kiezen of Pause WELL bij het aanmelden start</translation>
    </message>
    <message>
        <source>Pause WELL already starts at login for this user: there is no %1</source>
        <translation>Pause WELL start voor deze gebruiker al bij het aanmelden: %1 bestaat niet</translation>
    </message>
    <message>
        <source>Pause WELL already does not start at login for this user: %1 switches it off</source>
        <translation>Pause WELL start voor deze gebruiker al niet bij het aanmelden: %1 schakelt het uit</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>kan %1 niet verwijderen: %2</translation>
    </message>
    <message>
        <source>Pause WELL will start at login again for this user: removed %1</source>
        <translation>Pause WELL start voor deze gebruiker weer bij het aanmelden: %1 verwijderd</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>schrijffout: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Stretch Reminder</source>
        <translation>Herinnering voor rekoefeningen</translation>
    </message>
    <message>
        <source>Reminds you every hour to get up from the desk and stretch, with short videos to follow</source>
        <translation>Herinnert je elk uur eraan op te staan van je bureau en je uit te rekken, met korte video’s om te volgen</translation>
    </message>
    <message>
        <source>stretch;break;reminder;exercise;RSI;posture;health;</source>
        <translation>rekken;pauze;herinnering;oefening;RSI;houding;gezondheid;</translation>
    </message>
    <message>
        <source>Reminds you every hour to get up from the desk and stretch</source>
        <translation>Herinnert je elk uur eraan op te staan van je bureau en je uit te rekken</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Reach for the Sky,</source>
        <translation>Reik naar de hemel,</translation>
    </message>
    <message>
        <source>Sit with a straight back with both hands in lap. Lift one arm out to the side, then reach up and over your head. Spread fingers. Lower arm and repeat on other side.</source>
        <translation>Zit met een rechte rug, beide handen in je schoot. Til één arm zijwaarts op en reik dan omhoog en over je hoofd. Spreid je vingers. Laat je arm zakken en herhaal aan de andere kant.</translation>
    </message>
    <message>
        <source>Shoulder Shrug,</source>
        <translation>Schouders ophalen,</translation>
    </message>
    <message>
        <source>Let your arms relax at your sides. Slowly lift your shoulders straight up, roll them back, then drop them down to the starting position. Repeat several times.</source>
        <translation>Laat je armen ontspannen langs je zij hangen. Trek je schouders langzaam recht omhoog, rol ze naar achteren en laat ze dan zakken naar de beginhouding. Herhaal een paar keer.</translation>
    </message>
    <message>
        <source>Finger Stretch,</source>
        <translation>Vingers strekken,</translation>
    </message>
    <message>
        <source>With fingertips (but not palms) touching, lower your hands from chin level to chest level. Rotate fingers toward body</source>
        <translation>Met de vingertoppen (maar niet de handpalmen) tegen elkaar, breng je handen van kinhoogte naar borsthoogte. Draai je vingers naar je lichaam toe</translation>
    </message>
    <message>
        <source>Palm Press,</source>
        <translation>Handpalmen drukken,</translation>
    </message>
    <message>
        <source>With palms touching, lower your hands from chin level to chest level.</source>
        <translation>Met de handpalmen tegen elkaar, breng je handen van kinhoogte naar borsthoogte.</translation>
    </message>
    <message>
        <source>Wingspread,</source>
        <translation>Vleugels spreiden,</translation>
    </message>
    <message>
        <source>With hands clasped behind head, move elbows backward and hold for a few seconds.</source>
        <translation>Met je handen gevouwen achter je hoofd, beweeg je ellebogen naar achteren en houd dit een paar seconden vast.</translation>
    </message>
    <message>
        <source>Inverted Wrist Flexor Stretch,</source>
        <translation>Polsbuigers omgekeerd,</translation>
    </message>
    <message>
        <source>With elbow bent and fingers pointing upward, apply mild pressure to fingers as you straighten your arm out in front of you. Switch sides.</source>
        <translation>Met gebogen elleboog en vingers omhoog, geef je lichte druk op je vingers terwijl je je arm voor je uitstrekt. Wissel van kant.</translation>
    </message>
    <message>
        <source>Wrist Extensor,</source>
        <translation>Polsstrekkers,</translation>
    </message>
    <message>
        <source>With arm straight out in front of you and fingers pointing to the ground, apply mild presure on knuckles bending the wrist slightly further.</source>
        <translation>Met je arm recht voor je uit en je vingers naar de grond, geef je lichte druk op je knokkels en buig je de pols iets verder.</translation>
    </message>
    <message>
        <source>Hands Over Eyes,</source>
        <translation>Handen over de ogen,</translation>
    </message>
    <message>
        <source>Start with hands up. Cover eyes with palms. Hold for a count of 5, then return hands to starting position.</source>
        <translation>Begin met je handen omhoog. Bedek je ogen met je handpalmen. Houd dit vast en tel tot 5, breng dan je handen terug naar de beginhouding.</translation>
    </message>
    <message>
        <source>Hands Overhead,</source>
        <translation>Handen boven het hoofd,</translation>
    </message>
    <message>
        <source>Interlock fingers and extend over head. Lean to one side and then the other.</source>
        <translation>Vouw je vingers in elkaar en strek je armen boven je hoofd. Leun naar de ene kant en dan naar de andere.</translation>
    </message>
    <message>
        <source>Chin Tuck,</source>
        <translation>Kin intrekken,</translation>
    </message>
    <message>
        <source>Sit up, exhale, and place finger on chin. Relax your neck and move head back so chin tucks in.</source>
        <translation>Ga rechtop zitten, adem uit en leg een vinger op je kin. Ontspan je nek en beweeg je hoofd naar achteren zodat je kin intrekt.</translation>
    </message>
    <message>
        <source>Arms Overhead,</source>
        <translation>Armen omhoog,</translation>
    </message>
    <message>
        <source>Raise arms overhead, touching palms together. Reach slightly upwards. Return to starting position.</source>
        <translation>Breng je armen boven je hoofd, handpalmen tegen elkaar. Reik een klein beetje omhoog. Keer terug naar de beginhouding.</translation>
    </message>
    <message>
        <source>Hands to Floor,</source>
        <translation>Handen naar de vloer,</translation>
    </message>
    <message>
        <source>Sit towards the front of your seat. Lean forward and touch the floor. Gently inhale and arch your mid-back. Return to sitting position.</source>
        <translation>Ga op het voorste deel van je stoel zitten. Buig voorover en raak de vloer aan. Adem rustig in en welf je middenrug. Ga weer rechtop zitten.</translation>
    </message>
    <message>
        <source>Elbow &amp;&amp; Finger Extension,</source>
        <translation>Elleboog &amp;&amp; vingers strekken,</translation>
    </message>
    <message>
        <source>Start with elbows bent, arms parallel to the floor, and fingers clenched. Straighten arms out in front of you, while spreading fingers and extending wrists. Repeat several times.</source>
        <translation>Begin met gebogen ellebogen, armen evenwijdig aan de vloer en gebalde vuisten. Strek je armen voor je uit terwijl je je vingers spreidt en je polsen strekt. Herhaal een paar keer.</translation>
    </message>
    <message>
        <source>Mid Back Stretch,</source>
        <translation>Middenrug rekken,</translation>
    </message>
    <message>
        <source>With both arms straight out in front of you, pull one wrist away from yourself just a bit further. Arch your back slightly, and take a deep breath.</source>
        <translation>Met beide armen recht voor je uit, trek je één pols nog een klein stukje verder van je af. Welf je rug een beetje en adem diep in.</translation>
    </message>
    <message>
        <source>Wrist Flexor Stretch,</source>
        <translation>Polsbuigers rekken,</translation>
    </message>
    <message>
        <source>With one arm straight out in front of you, palm facing out and fingers pointing up, pull fingers with mild presure back towards your body. Switch sides.</source>
        <translation>Met één arm recht voor je uit, handpalm naar voren en vingers omhoog, trek je met lichte druk je vingers terug naar je lichaam. Wissel van kant.</translation>
    </message>
    <message>
        <source>Trunk Twist,</source>
        <translation>Romp draaien,</translation>
    </message>
    <message>
        <source>Place left hand on right leg. Twist torso to the right, looking over shoulder. Return to the center and repeat to the other side.</source>
        <translation>Leg je linkerhand op je rechterbeen. Draai je romp naar rechts en kijk over je schouder. Keer terug naar het midden en herhaal naar de andere kant.</translation>
    </message>
    <message>
        <source>Standing Arm Rotation,</source>
        <translation>Armen draaien, staand,</translation>
    </message>
    <message>
        <source>With arms out to your sides, palms facing down, slowly rotate arms so palms face upwards. Arch your back slightly, and hold for a few seconds.</source>
        <translation>Met je armen opzij, handpalmen naar beneden, draai je je armen langzaam tot je handpalmen naar boven wijzen. Welf je rug een beetje en houd dit een paar seconden vast.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>Cannot open the media file &quot;%1&quot;: %2</source>
        <translation>Kan het mediabestand ‘%1’ niet openen: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>missing: %1; </source>
        <translation>ontbrekend: %1;</translation>
    </message>
    <message>
        <source>the GStreamer plugins that decode this kind of file are not installed (%1they come with gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad and gstreamer1.0-plugins-ugly)</source>
        <translation>de GStreamer-plug-ins die dit soort bestand decoderen zijn niet geïnstalleerd (%1ze zitten in gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad en gstreamer1.0-plugins-ugly)</translation>
    </message>
    <message>
        <source>it is not a playable sound or video</source>
        <translation>het is geen afspeelbaar geluid of video</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Hourly reminder to stretch, with a short guided routine</source>
        <translation>Herinnering elk uur om te rekken, met een korte begeleide reeks</translation>
    </message>
    <message>
        <source>Pause WELL reminds people who sit at a computer all day to take a break and stretch. It is a single small window that stays on top of the others in the bottom-right corner of the screen. It comes up with a chime when it starts and every hour after that.</source>
        <translation>Pause WELL herinnert mensen die de hele dag achter een computer zitten eraan een pauze te nemen en zich uit te rekken. Het is één klein venster dat boven de andere blijft, in de rechterbenedenhoek van het scherm. Het verschijnt met een geluid bij het starten en daarna elk uur.</translation>
    </message>
    <message>
        <source>From the window you can start a routine of six desk stretches drawn at random from seventeen. Each one shows its name and instructions and plays a short video of the movement for 28 seconds. You can also put the reminder away until the next hour, or exit. On the hourly reminder the routine starts by itself.</source>
        <translation>Vanuit het venster kun je een reeks van zes rekoefeningen aan het bureau starten, willekeurig gekozen uit zeventien. Elke oefening toont haar naam en instructies en speelt 28 seconden lang een korte video van de beweging. Je kunt de herinnering ook wegzetten tot het volgende uur, of afsluiten. Bij de herinnering van elk uur start de reeks vanzelf.</translation>
    </message>
    <message>
        <source>It starts at login; launching it again while it runs brings back its window instead of starting a second copy. The command pausewell --no-autostart switches the start at login off for one user, on any desktop, and pausewell --autostart switches it on again.</source>
        <translation>Het start bij het aanmelden; als je het opnieuw start terwijl het draait, komt het venster terug in plaats van dat er een tweede exemplaar start. De opdracht pausewell --no-autostart schakelt het starten bij het aanmelden uit voor één gebruiker, op elke desktop, en pausewell --autostart schakelt het weer in.</translation>
    </message>
    <message>
        <source>Pause WELL keeps no settings and has no network traffic of its own. While it runs it holds a lock and a socket in the user&apos;s runtime folder. GStreamer, which plays its sound and video, keeps its plugin registry cache in ~/.cache/gstreamer-1.0/. The program writes a file of its own only when asked to: the per-user autostart entry in ~/.config/autostart/.</source>
        <translation>Pause WELL bewaart geen instellingen en veroorzaakt zelf geen netwerkverkeer. Terwijl het draait, houdt het een vergrendeling en een socket in de runtimemap van de gebruiker. GStreamer, dat het geluid en de video’s afspeelt, bewaart de cache van zijn pluginregister in ~/.cache/gstreamer-1.0/. Het programma schrijft alleen een eigen bestand als je erom vraagt: de autostartvermelding van de gebruiker in ~/.config/autostart/.</translation>
    </message>
</context>
<context>
    <name>PauseWELLMainForm</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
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
        <translation>Langdurig werken op kantoor of achter een computer kan de spieren van nek, schouders en rug belasten, wat op zijn beurt tot spanning en stijfheid kan leiden. Deze spanning kan hoofdpijn veroorzaken, en ook pijn in rug, nek en schouders. Als je er niets aan doet, kan het ook je vermogen om goed te werken en je algehele kwaliteit van leven aantasten. Eenvoudige technieken zoals Pause Well kunnen helpen de pijn en andere klachten te verlichten door spanning los te laten en spierkracht en soepelheid te vergroten.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Instructions</source>
        <translation>Instructies</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <translation>Oefening %1 van %2</translation>
    </message>
    <message>
        <source>Video: %1</source>
        <translation>Video: %1</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <translation>Oefening %1 van %2: %3</translation>
    </message>
</context>
</TS>
