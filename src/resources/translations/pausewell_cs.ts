<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>no display to show the window on (DISPLAY is not set)</source>
        <translation>není žádná obrazovka, na které by se okno zobrazilo (DISPLAY není nastavena)</translation>
    </message>
    <message>
        <source>cannot start: %1</source>
        <translation>nelze spustit: %1</translation>
    </message>
    <message>
        <source>cannot continue: %1</source>
        <translation>nelze pokračovat: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>nadbytečný operand „%1“</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>neplatný přepínač -- „%1“</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>nerozpoznaný přepínač „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>přepínač „%1“ nepřipouští argument</translation>
    </message>
    <message>
        <source>--autostart and --no-autostart cannot be used together</source>
        <translation>--autostart a --no-autostart nelze použít současně</translation>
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
        <translation>Použití: pausewell [PŘEPÍNAČ]
Spustí Pause WELL, každohodinovou připomínku protažení: malé okno v rohu
obrazovky, které se se zvukem objeví hned a pak každou hodinu, se sestavou
šesti protahovacích cviků u stolu. Pokud už běží, vrátí zpět jeho okno.

      --no-autostart  pro tohoto uživatele už nespouštět Pause WELL po
                        přihlášení, a skončit
      --autostart     znovu jej spouštět po přihlášení (ruší --no-autostart),
                        a skončit
      --help          vypsat tuto nápovědu a skončit
      --version       vypsat informace o verzi a skončit

Přepínače automatického spouštění zapisují nebo odstraňují soubor
$XDG_CONFIG_HOME/autostart/%1.desktop
tohoto uživatele ($XDG_CONFIG_HOME je ~/.config, pokud není nastavena);
již běžící kopie zůstane, jak je.

Návratový kód: 0 při úspěchu, 1, pokud se program nepodařilo spustit nebo
nastavení automatického spouštění nešlo změnit, 2 při chybném příkazovém
řádku.

Domovská stránka: &lt;%2&gt;</translation>
    </message>
    <message>
        <source>License: MIT &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licence: MIT &lt;https://opensource.org/licenses/MIT&gt;.
Toto je svobodný software: máte právo jej měnit a šířit.
Není zde ŽÁDNÁ ZÁRUKA, jak jen zákon dovoluje.</translation>
    </message>
    <message>
        <source>Try &apos;pausewell --help&apos; for more information.</source>
        <translation>Více informací získáte příkazem „pausewell --help“.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>nelze vytvořit %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>Pause WELL will no longer start at login for this user: wrote %1</source>
        <translation>Pause WELL se pro tohoto uživatele už nebude spouštět po přihlášení: zapsán %1</translation>
    </message>
    <message>
        <source>cannot find your configuration folder: neither XDG_CONFIG_HOME nor HOME is set to an absolute path</source>
        <translation>nelze najít vaši složku s nastavením: ani XDG_CONFIG_HOME, ani HOME neobsahuje absolutní cestu</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nelze přečíst %1: %2</translation>
    </message>
    <message>
        <source>%1 is not the file &apos;pausewell --no-autostart&apos; writes, so it was left in place; it may be your own: edit or remove it yourself to choose whether Pause WELL starts at login</source>
        <translation>%1 není soubor, který zapisuje „pausewell --no-autostart“, proto byl ponechán na místě; může to být váš vlastní: chcete-li zvolit, zda se Pause WELL spouští po přihlášení, upravte jej nebo odstraňte sami</translation>
    </message>
    <message>
        <source>%1 is not the file &apos;pausewell --no-autostart&apos; writes, so it was not changed; it may be your own: edit or remove it yourself to choose whether Pause WELL starts at login</source>
        <translation>%1 není soubor, který zapisuje „pausewell --no-autostart“, proto nebyl změněn; může to být váš vlastní: chcete-li zvolit, zda se Pause WELL spouští po přihlášení, upravte jej nebo odstraňte sami</translation>
    </message>
    <message>
        <source>Pause WELL already starts at login for this user: there is no %1</source>
        <translation>Pause WELL se pro tohoto uživatele už spouští po přihlášení: %1 neexistuje</translation>
    </message>
    <message>
        <source>Pause WELL already does not start at login for this user: %1 switches it off</source>
        <translation>Pause WELL se pro tohoto uživatele už nespouští po přihlášení: vypíná jej %1</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>nelze odstranit %1: %2</translation>
    </message>
    <message>
        <source>Pause WELL will start at login again for this user: removed %1</source>
        <translation>Pause WELL se pro tohoto uživatele bude znovu spouštět po přihlášení: odstraněn %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>chyba zápisu: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Stretch Reminder</source>
        <translation>Připomínka protažení</translation>
    </message>
    <message>
        <source>Reminds you every hour to get up from the desk and stretch, with short videos to follow</source>
        <translation>Každou hodinu vám připomene, abyste vstali od stolu a protáhli se, s krátkými videi, podle kterých můžete cvičit</translation>
    </message>
    <message>
        <source>stretch;break;reminder;exercise;RSI;posture;health;</source>
        <translation>protažení;přestávka;připomínka;cvičení;RSI;držení těla;zdraví;</translation>
    </message>
    <message>
        <source>Reminds you every hour to get up from the desk and stretch</source>
        <translation>Každou hodinu vám připomene, abyste vstali od stolu a protáhli se</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Reach for the Sky,</source>
        <translation>Natáhněte se k nebi,</translation>
    </message>
    <message>
        <source>Sit with a straight back with both hands in lap. Lift one arm out to the side, then reach up and over your head. Spread fingers. Lower arm and repeat on other side.</source>
        <translation>Seďte s rovnými zády, obě ruce v klíně. Zvedněte jednu paži do strany, pak ji natáhněte nahoru a nad hlavu. Roztáhněte prsty. Spusťte paži a opakujte na druhé straně.</translation>
    </message>
    <message>
        <source>Shoulder Shrug,</source>
        <translation>Krčení ramen,</translation>
    </message>
    <message>
        <source>Let your arms relax at your sides. Slowly lift your shoulders straight up, roll them back, then drop them down to the starting position. Repeat several times.</source>
        <translation>Nechte paže volně podél těla. Pomalu zvedněte ramena přímo nahoru, stočte je dozadu a pak je spusťte do výchozí polohy. Několikrát opakujte.</translation>
    </message>
    <message>
        <source>Finger Stretch,</source>
        <translation>Protažení prstů,</translation>
    </message>
    <message>
        <source>With fingertips (but not palms) touching, lower your hands from chin level to chest level. Rotate fingers toward body</source>
        <translation>Konečky prstů (ale ne dlaně) se dotýkají, spusťte ruce z výšky brady do výšky hrudníku. Otočte prsty směrem k tělu</translation>
    </message>
    <message>
        <source>Palm Press,</source>
        <translation>Tlak dlaní,</translation>
    </message>
    <message>
        <source>With palms touching, lower your hands from chin level to chest level.</source>
        <translation>S dlaněmi u sebe spusťte ruce z výšky brady do výšky hrudníku.</translation>
    </message>
    <message>
        <source>Wingspread,</source>
        <translation>Roztažená křídla,</translation>
    </message>
    <message>
        <source>With hands clasped behind head, move elbows backward and hold for a few seconds.</source>
        <translation>S rukama sepnutýma za hlavou posuňte lokty dozadu a několik sekund vydržte.</translation>
    </message>
    <message>
        <source>Inverted Wrist Flexor Stretch,</source>
        <translation>Zápěstí obráceně,</translation>
    </message>
    <message>
        <source>With elbow bent and fingers pointing upward, apply mild pressure to fingers as you straighten your arm out in front of you. Switch sides.</source>
        <translation>S pokrčeným loktem a prsty směřujícími nahoru mírně tlačte na prsty, zatímco natahujete paži před sebe. Vyměňte strany.</translation>
    </message>
    <message>
        <source>Wrist Extensor,</source>
        <translation>Extenzory zápěstí,</translation>
    </message>
    <message>
        <source>With arm straight out in front of you and fingers pointing to the ground, apply mild presure on knuckles bending the wrist slightly further.</source>
        <translation>S paží nataženou před sebou a prsty směřujícími k zemi mírně zatlačte na klouby prstů a ohněte zápěstí ještě o kousek dál.</translation>
    </message>
    <message>
        <source>Hands Over Eyes,</source>
        <translation>Dlaně přes oči,</translation>
    </message>
    <message>
        <source>Start with hands up. Cover eyes with palms. Hold for a count of 5, then return hands to starting position.</source>
        <translation>Začněte s rukama nahoře. Zakryjte si oči dlaněmi. Vydržte, napočítejte do 5, pak vraťte ruce do výchozí polohy.</translation>
    </message>
    <message>
        <source>Hands Overhead,</source>
        <translation>Ruce nad hlavou,</translation>
    </message>
    <message>
        <source>Interlock fingers and extend over head. Lean to one side and then the other.</source>
        <translation>Propleťte prsty a natáhněte paže nad hlavu. Ukloňte se na jednu stranu a pak na druhou.</translation>
    </message>
    <message>
        <source>Chin Tuck,</source>
        <translation>Zasunutí brady,</translation>
    </message>
    <message>
        <source>Sit up, exhale, and place finger on chin. Relax your neck and move head back so chin tucks in.</source>
        <translation>Posaďte se zpříma, vydechněte a položte prst na bradu. Uvolněte krk a posuňte hlavu dozadu, aby se brada zasunula.</translation>
    </message>
    <message>
        <source>Arms Overhead,</source>
        <translation>Paže nad hlavou,</translation>
    </message>
    <message>
        <source>Raise arms overhead, touching palms together. Reach slightly upwards. Return to starting position.</source>
        <translation>Zvedněte paže nad hlavu, dlaně k sobě. Natáhněte se mírně vzhůru. Vraťte se do výchozí polohy.</translation>
    </message>
    <message>
        <source>Hands to Floor,</source>
        <translation>Ruce k podlaze,</translation>
    </message>
    <message>
        <source>Sit towards the front of your seat. Lean forward and touch the floor. Gently inhale and arch your mid-back. Return to sitting position.</source>
        <translation>Posaďte se na přední část sedáku. Předkloňte se a dotkněte se podlahy. Zlehka se nadechněte a prohněte střed zad. Vraťte se do sedu.</translation>
    </message>
    <message>
        <source>Elbow &amp;&amp; Finger Extension,</source>
        <translation>Lokty &amp;&amp; prsty,</translation>
    </message>
    <message>
        <source>Start with elbows bent, arms parallel to the floor, and fingers clenched. Straighten arms out in front of you, while spreading fingers and extending wrists. Repeat several times.</source>
        <translation>Začněte s pokrčenými lokty, pažemi rovnoběžně s podlahou a prsty sevřenými v pěst. Natáhněte paže před sebe, roztáhněte přitom prsty a natáhněte zápěstí. Několikrát opakujte.</translation>
    </message>
    <message>
        <source>Mid Back Stretch,</source>
        <translation>Střed zad,</translation>
    </message>
    <message>
        <source>With both arms straight out in front of you, pull one wrist away from yourself just a bit further. Arch your back slightly, and take a deep breath.</source>
        <translation>S oběma pažemi nataženými před sebou odtáhněte jedno zápěstí ještě kousek dál od sebe. Mírně prohněte záda a zhluboka se nadechněte.</translation>
    </message>
    <message>
        <source>Wrist Flexor Stretch,</source>
        <translation>Flexory zápěstí,</translation>
    </message>
    <message>
        <source>With one arm straight out in front of you, palm facing out and fingers pointing up, pull fingers with mild presure back towards your body. Switch sides.</source>
        <translation>S jednou paží nataženou před sebou, dlaní dopředu a prsty nahoru, přitáhněte prsty s mírným tlakem zpět k tělu. Vyměňte strany.</translation>
    </message>
    <message>
        <source>Trunk Twist,</source>
        <translation>Rotace trupu,</translation>
    </message>
    <message>
        <source>Place left hand on right leg. Twist torso to the right, looking over shoulder. Return to the center and repeat to the other side.</source>
        <translation>Položte levou ruku na pravou nohu. Otočte trup doprava a podívejte se přes rameno. Vraťte se do středu a opakujte na druhou stranu.</translation>
    </message>
    <message>
        <source>Standing Arm Rotation,</source>
        <translation>Rotace paží ve stoje,</translation>
    </message>
    <message>
        <source>With arms out to your sides, palms facing down, slowly rotate arms so palms face upwards. Arch your back slightly, and hold for a few seconds.</source>
        <translation>S pažemi do stran a dlaněmi dolů pomalu otočte paže tak, aby dlaně směřovaly nahoru. Mírně prohněte záda a několik sekund vydržte.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>Cannot open the media file &quot;%1&quot;: %2</source>
        <translation>Mediální soubor „%1“ nelze otevřít: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>soubor neexistuje</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>není to soubor</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>soubor je prázdný</translation>
    </message>
    <message>
        <source>missing: %1; </source>
        <translation>chybí: %1;</translation>
    </message>
    <message>
        <source>the GStreamer plugins that decode this kind of file are not installed (%1they come with gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad and gstreamer1.0-plugins-ugly)</source>
        <translation>zásuvné moduly GStreamer, které dekódují tento druh souboru, nejsou nainstalovány (%1jsou v balíčcích gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad a gstreamer1.0-plugins-ugly)</translation>
    </message>
    <message>
        <source>it is not a playable sound or video</source>
        <translation>není to přehratelný zvuk ani video</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Hourly reminder to stretch, with a short guided routine</source>
        <translation>Připomínka každou hodinu k protažení, s krátkou vedenou sestavou</translation>
    </message>
    <message>
        <source>Pause WELL reminds people who sit at a computer all day to take a break and stretch. It is a single small window that stays on top of the others in the bottom-right corner of the screen. It comes up with a chime when it starts and every hour after that.</source>
        <translation>Pause WELL připomíná lidem, kteří celý den sedí u počítače, aby si udělali přestávku a protáhli se. Je to jediné malé okno, které zůstává nad ostatními v pravém dolním rohu obrazovky. Objeví se se zvukem při spuštění a pak každou hodinu.</translation>
    </message>
    <message>
        <source>From the window you can start a routine of six desk stretches drawn at random from seventeen. Each one shows its name and instructions and plays a short video of the movement for 28 seconds. You can also put the reminder away until the next hour, or exit. On the hourly reminder the routine starts by itself.</source>
        <translation>Z okna můžete spustit sestavu šesti protahovacích cviků u stolu, náhodně vybraných ze sedmnácti. Každý ukáže svůj název a pokyny a 28 sekund přehrává krátké video pohybu. Připomínku můžete také odložit do další hodiny nebo program ukončit. Při hodinové připomínce se sestava spustí sama.</translation>
    </message>
    <message>
        <source>It starts at login; launching it again while it runs brings back its window instead of starting a second copy. The command pausewell --no-autostart switches the start at login off for one user, on any desktop, and pausewell --autostart switches it on again.</source>
        <translation>Spouští se po přihlášení; opětovné spuštění za běhu vrátí jeho okno, místo aby spustilo druhou kopii. Příkaz pausewell --no-autostart vypne spouštění po přihlášení pro jednoho uživatele, v jakémkoli prostředí, a pausewell --autostart jej opět zapne.</translation>
    </message>
    <message>
        <source>Pause WELL keeps no settings and has no network traffic of its own. While it runs it holds a lock and a socket in the user&apos;s runtime folder. GStreamer, which plays its sound and video, keeps its plugin registry cache in ~/.cache/gstreamer-1.0/. The program writes a file of its own only when asked to: the per-user autostart entry in ~/.config/autostart/.</source>
        <translation>Pause WELL neukládá žádná nastavení a sám nevytváří žádný síťový provoz. Za běhu drží zámek a soket v běhové složce uživatele. GStreamer, který přehrává jeho zvuk a video, ukládá mezipaměť registru zásuvných modulů do ~/.cache/gstreamer-1.0/. Vlastní soubor program zapíše jen na požádání: položku automatického spouštění daného uživatele v ~/.config/autostart/.</translation>
    </message>
</context>
<context>
    <name>PauseWELLMainForm</name>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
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
        <translation>Dlouhodobá práce v kanceláři nebo u počítače může přetěžovat svaly šíje, ramen a zad, což může vést k napětí a ztuhlosti. Toto napětí může způsobovat bolesti hlavy a také bolesti zad, šíje a ramen. Pokud se neřeší, může ovlivnit i vaši pracovní výkonnost a celkovou kvalitu života. Jednoduché techniky, jako je Pause Well, mohou pomoci zmírnit bolest a další potíže tím, že uvolní napětí a zvýší svalovou sílu a pružnost.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Instructions</source>
        <translation>Pokyny</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <translation>Cvik %1 z %2</translation>
    </message>
    <message>
        <source>Video: %1</source>
        <translation>Video: %1</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <translation>Cvik %1 z %2: %3</translation>
    </message>
</context>
</TS>
