<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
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
        <source>Pause WELL keeps no settings, writes no files and has no network traffic of its own. It starts at login; launching it again while it runs brings back its window instead of starting a second copy.</source>
        <translation>Pause WELL bewaart geen instellingen, schrijft geen bestanden en veroorzaakt zelf geen netwerkverkeer. Het start bij het aanmelden; als je het opnieuw start terwijl het draait, komt het venster terug in plaats van dat er een tweede exemplaar start.</translation>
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
</TS>
