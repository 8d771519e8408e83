<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>no display to show the window on (DISPLAY is not set)</source>
        <translation>brak ekranu, na którym można wyświetlić okno (zmienna DISPLAY nie jest ustawiona)</translation>
    </message>
    <message>
        <source>cannot start: %1</source>
        <translation>nie można uruchomić: %1</translation>
    </message>
    <message>
        <source>cannot continue: %1</source>
        <translation>nie można kontynuować: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>nadmiarowy argument „%1”</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>błędna opcja -- „%1”</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>nierozpoznana opcja „%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>opcja „%1” nie może mieć argumentów</translation>
    </message>
    <message>
        <source>--autostart and --no-autostart cannot be used together</source>
        <translation>nie można użyć --autostart i --no-autostart jednocześnie</translation>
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
        <translation>Składnia: pausewell [OPCJA]
Uruchamia Pause WELL, cogodzinne przypomnienie o rozciąganiu: małe okno w rogu
ekranu, które pojawia się z dźwiękiem teraz i co godzinę, z zestawem sześciu
ćwiczeń rozciągających przy biurku. Jeśli program już działa, przywraca jego
okno.

      --no-autostart  wyłączenie uruchamiania Pause WELL po zalogowaniu tego
                        użytkownika i zakończenie
      --autostart     ponowne włączenie uruchamiania po zalogowaniu (cofa
                        --no-autostart) i zakończenie
      --help          wyświetlenie tego opisu i zakończenie
      --version       wyświetlenie informacji o wersji i zakończenie

Opcje automatycznego uruchamiania zapisują lub usuwają plik tego użytkownika
$XDG_CONFIG_HOME/autostart/%1.desktop
($XDG_CONFIG_HOME to ~/.config, jeśli zmienna nie jest ustawiona); już
działająca kopia pozostaje bez zmian.

Kod wyjścia: 0 w przypadku powodzenia, 1, jeśli programu nie udało się
uruchomić lub nie udało się zmienić ustawienia automatycznego uruchamiania,
2 w przypadku błędnego wiersza poleceń.

Strona domowa: &lt;%2&gt;</translation>
    </message>
    <message>
        <source>License: MIT &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licencja: MIT &lt;https://opensource.org/licenses/MIT&gt;.
To jest wolne oprogramowanie: można je modyfikować i rozpowszechniać.
Brak JAKIEJKOLWIEK GWARANCJI, w granicach dopuszczalnych przez prawo.</translation>
    </message>
    <message>
        <source>Try &apos;pausewell --help&apos; for more information.</source>
        <translation>Polecenie „pausewell --help” wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>nie można utworzyć %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Pause WELL will no longer start at login for this user: wrote %1</source>
        <translation>Pause WELL nie będzie już uruchamiany po zalogowaniu tego użytkownika: zapisano %1</translation>
    </message>
    <message>
        <source>cannot find your configuration folder: neither XDG_CONFIG_HOME nor HOME is set to an absolute path</source>
        <translation>nie można znaleźć katalogu konfiguracji: ani XDG_CONFIG_HOME, ani HOME nie zawiera ścieżki bezwzględnej</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 is not the file &apos;pausewell --no-autostart&apos; writes, so it was left in place; it may be your own: edit or remove it yourself to choose whether Pause WELL starts at login</source>
        <translation>%1 nie jest plikiem zapisywanym przez „pausewell --no-autostart”, więc pozostawiono go na miejscu; może to być własny plik użytkownika: aby wybrać, czy Pause WELL ma się uruchamiać po zalogowaniu, należy go samodzielnie zmienić lub usunąć</translation>
    </message>
    <message>
        <source>%1 is not the file &apos;pausewell --no-autostart&apos; writes, so it was not changed; it may be your own: edit or remove it yourself to choose whether Pause WELL starts at login</source>
        <translation>%1 nie jest plikiem zapisywanym przez „pausewell --no-autostart”, więc nie został zmieniony; może to być własny plik użytkownika: aby wybrać, czy Pause WELL ma się uruchamiać po zalogowaniu, należy go samodzielnie zmienić lub usunąć</translation>
    </message>
    <message>
        <source>Pause WELL already starts at login for this user: there is no %1</source>
        <translation>Pause WELL już jest uruchamiany po zalogowaniu tego użytkownika: brak pliku %1</translation>
    </message>
    <message>
        <source>Pause WELL already does not start at login for this user: %1 switches it off</source>
        <translation>Pause WELL już nie jest uruchamiany po zalogowaniu tego użytkownika: wyłącza go %1</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>nie można usunąć %1: %2</translation>
    </message>
    <message>
        <source>Pause WELL will start at login again for this user: removed %1</source>
        <translation>Pause WELL znów będzie uruchamiany po zalogowaniu tego użytkownika: usunięto %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>błąd zapisu: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Stretch Reminder</source>
        <translation>Przypomnienie o rozciąganiu</translation>
    </message>
    <message>
        <source>Reminds you every hour to get up from the desk and stretch, with short videos to follow</source>
        <translation>Co godzinę przypomina, by wstać od biurka i się rozciągnąć, z krótkimi filmami do naśladowania</translation>
    </message>
    <message>
        <source>stretch;break;reminder;exercise;RSI;posture;health;</source>
        <translation>rozciąganie;przerwa;przypomnienie;ćwiczenia;RSI;postawa;zdrowie;</translation>
    </message>
    <message>
        <source>Reminds you every hour to get up from the desk and stretch</source>
        <translation>Co godzinę przypomina, by wstać od biurka i się rozciągnąć</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Reach for the Sky,</source>
        <translation>Sięgnij nieba,</translation>
    </message>
    <message>
        <source>Sit with a straight back with both hands in lap. Lift one arm out to the side, then reach up and over your head. Spread fingers. Lower arm and repeat on other side.</source>
        <translation>Usiądź z prostymi plecami, obie dłonie na udach. Unieś jedną rękę bokiem, a potem sięgnij nią w górę i nad głowę. Rozłóż palce. Opuść rękę i powtórz drugą stroną.</translation>
    </message>
    <message>
        <source>Shoulder Shrug,</source>
        <translation>Unoszenie barków,</translation>
    </message>
    <message>
        <source>Let your arms relax at your sides. Slowly lift your shoulders straight up, roll them back, then drop them down to the starting position. Repeat several times.</source>
        <translation>Rozluźnij ręce wzdłuż boków. Powoli unieś barki prosto w górę, przetocz je do tyłu, a potem opuść do pozycji wyjściowej. Powtórz kilka razy.</translation>
    </message>
    <message>
        <source>Finger Stretch,</source>
        <translation>Rozciąganie palców,</translation>
    </message>
    <message>
        <source>With fingertips (but not palms) touching, lower your hands from chin level to chest level. Rotate fingers toward body</source>
        <translation>Ze złączonymi opuszkami palców (ale nie dłońmi) opuść dłonie z wysokości brody do wysokości klatki piersiowej. Obróć palce w stronę ciała</translation>
    </message>
    <message>
        <source>Palm Press,</source>
        <translation>Dociskanie dłoni,</translation>
    </message>
    <message>
        <source>With palms touching, lower your hands from chin level to chest level.</source>
        <translation>Ze złączonymi dłońmi opuść ręce z wysokości brody do wysokości klatki piersiowej.</translation>
    </message>
    <message>
        <source>Wingspread,</source>
        <translation>Rozłożone skrzydła,</translation>
    </message>
    <message>
        <source>With hands clasped behind head, move elbows backward and hold for a few seconds.</source>
        <translation>Z dłońmi splecionymi za głową odciągnij łokcie do tyłu i przytrzymaj kilka sekund.</translation>
    </message>
    <message>
        <source>Inverted Wrist Flexor Stretch,</source>
        <translation>Nadgarstek odwrotnie,</translation>
    </message>
    <message>
        <source>With elbow bent and fingers pointing upward, apply mild pressure to fingers as you straighten your arm out in front of you. Switch sides.</source>
        <translation>Z łokciem zgiętym i palcami skierowanymi w górę lekko dociśnij palce, prostując rękę przed sobą. Zmień stronę.</translation>
    </message>
    <message>
        <source>Wrist Extensor,</source>
        <translation>Prostowniki nadgarstka,</translation>
    </message>
    <message>
        <source>With arm straight out in front of you and fingers pointing to the ground, apply mild presure on knuckles bending the wrist slightly further.</source>
        <translation>Z ręką wyprostowaną przed sobą i palcami skierowanymi w dół lekko dociśnij knykcie, zginając nadgarstek jeszcze trochę.</translation>
    </message>
    <message>
        <source>Hands Over Eyes,</source>
        <translation>Dłonie na oczach,</translation>
    </message>
    <message>
        <source>Start with hands up. Cover eyes with palms. Hold for a count of 5, then return hands to starting position.</source>
        <translation>Zacznij z uniesionymi dłońmi. Zakryj oczy dłońmi. Wytrzymaj, licząc do 5, potem wróć dłońmi do pozycji wyjściowej.</translation>
    </message>
    <message>
        <source>Hands Overhead,</source>
        <translation>Dłonie nad głową,</translation>
    </message>
    <message>
        <source>Interlock fingers and extend over head. Lean to one side and then the other.</source>
        <translation>Spleć palce i wyciągnij ręce nad głowę. Pochyl się w jedną stronę, a potem w drugą.</translation>
    </message>
    <message>
        <source>Chin Tuck,</source>
        <translation>Cofnięcie brody,</translation>
    </message>
    <message>
        <source>Sit up, exhale, and place finger on chin. Relax your neck and move head back so chin tucks in.</source>
        <translation>Usiądź prosto, zrób wydech i połóż palec na brodzie. Rozluźnij szyję i przesuń głowę do tyłu, tak aby broda się cofnęła.</translation>
    </message>
    <message>
        <source>Arms Overhead,</source>
        <translation>Ręce nad głową,</translation>
    </message>
    <message>
        <source>Raise arms overhead, touching palms together. Reach slightly upwards. Return to starting position.</source>
        <translation>Unieś ręce nad głowę, łącząc dłonie. Sięgnij lekko w górę. Wróć do pozycji wyjściowej.</translation>
    </message>
    <message>
        <source>Hands to Floor,</source>
        <translation>Dłonie do podłogi,</translation>
    </message>
    <message>
        <source>Sit towards the front of your seat. Lean forward and touch the floor. Gently inhale and arch your mid-back. Return to sitting position.</source>
        <translation>Usiądź na przedniej części siedziska. Pochyl się do przodu i dotknij podłogi. Zrób spokojny wdech i wygnij środkową część pleców. Wróć do pozycji siedzącej.</translation>
    </message>
    <message>
        <source>Elbow &amp;&amp; Finger Extension,</source>
        <translation>Łokcie &amp;&amp; palce,</translation>
    </message>
    <message>
        <source>Start with elbows bent, arms parallel to the floor, and fingers clenched. Straighten arms out in front of you, while spreading fingers and extending wrists. Repeat several times.</source>
        <translation>Zacznij z łokciami zgiętymi, rękami równolegle do podłogi i zaciśniętymi pięściami. Wyprostuj ręce przed sobą, rozkładając palce i prostując nadgarstki. Powtórz kilka razy.</translation>
    </message>
    <message>
        <source>Mid Back Stretch,</source>
        <translation>Środek pleców,</translation>
    </message>
    <message>
        <source>With both arms straight out in front of you, pull one wrist away from yourself just a bit further. Arch your back slightly, and take a deep breath.</source>
        <translation>Z obiema rękami wyprostowanymi przed sobą odciągnij jeden nadgarstek jeszcze odrobinę dalej od siebie. Lekko wygnij plecy i weź głęboki oddech.</translation>
    </message>
    <message>
        <source>Wrist Flexor Stretch,</source>
        <translation>Zginacze nadgarstka,</translation>
    </message>
    <message>
        <source>With one arm straight out in front of you, palm facing out and fingers pointing up, pull fingers with mild presure back towards your body. Switch sides.</source>
        <translation>Z jedną ręką wyprostowaną przed sobą, dłonią skierowaną do przodu i palcami w górę, z lekkim naciskiem przyciągnij palce w stronę ciała. Zmień stronę.</translation>
    </message>
    <message>
        <source>Trunk Twist,</source>
        <translation>Skręt tułowia,</translation>
    </message>
    <message>
        <source>Place left hand on right leg. Twist torso to the right, looking over shoulder. Return to the center and repeat to the other side.</source>
        <translation>Połóż lewą dłoń na prawej nodze. Skręć tułów w prawo, patrząc przez ramię. Wróć do środka i powtórz w drugą stronę.</translation>
    </message>
    <message>
        <source>Standing Arm Rotation,</source>
        <translation>Obroty rąk na stojąco,</translation>
    </message>
    <message>
        <source>With arms out to your sides, palms facing down, slowly rotate arms so palms face upwards. Arch your back slightly, and hold for a few seconds.</source>
        <translation>Z rękami wyciągniętymi w bok, dłońmi w dół, powoli obróć ręce tak, by dłonie były skierowane w górę. Lekko wygnij plecy i przytrzymaj kilka sekund.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>Cannot open the media file &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć pliku multimedialnego „%1”: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>missing: %1; </source>
        <translation>brakuje: %1;</translation>
    </message>
    <message>
        <source>the GStreamer plugins that decode this kind of file are not installed (%1they come with gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad and gstreamer1.0-plugins-ugly)</source>
        <translation>wtyczki GStreamera dekodujące ten rodzaj plików nie są zainstalowane (%1są w pakietach gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad i gstreamer1.0-plugins-ugly)</translation>
    </message>
    <message>
        <source>it is not a playable sound or video</source>
        <translation>to nie jest odtwarzalny dźwięk ani film</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Hourly reminder to stretch, with a short guided routine</source>
        <translation>Cogodzinne przypomnienie o rozciąganiu, z krótkim prowadzonym zestawem ćwiczeń</translation>
    </message>
    <message>
        <source>Pause WELL reminds people who sit at a computer all day to take a break and stretch. It is a single small window that stays on top of the others in the bottom-right corner of the screen. It comes up with a chime when it starts and every hour after that.</source>
        <translation>Pause WELL przypomina osobom, które cały dzień siedzą przy komputerze, by zrobiły przerwę i się rozciągnęły. To jedno małe okno, które pozostaje nad innymi w prawym dolnym rogu ekranu. Pojawia się z dźwiękiem przy uruchomieniu, a potem co godzinę.</translation>
    </message>
    <message>
        <source>From the window you can start a routine of six desk stretches drawn at random from seventeen. Each one shows its name and instructions and plays a short video of the movement for 28 seconds. You can also put the reminder away until the next hour, or exit. On the hourly reminder the routine starts by itself.</source>
        <translation>Z okna można uruchomić zestaw sześciu ćwiczeń rozciągających przy biurku, wylosowanych spośród siedemnastu. Każde pokazuje swoją nazwę i instrukcję oraz przez 28 sekund odtwarza krótki film z ruchem. Można też odłożyć przypomnienie do następnej godziny albo zakończyć program. Przy cogodzinnym przypomnieniu zestaw uruchamia się sam.</translation>
    </message>
    <message>
        <source>It starts at login; launching it again while it runs brings back its window instead of starting a second copy. The command pausewell --no-autostart switches the start at login off for one user, on any desktop, and pausewell --autostart switches it on again.</source>
        <translation>Uruchamia się po zalogowaniu; ponowne uruchomienie w trakcie działania przywraca jego okno zamiast uruchamiać drugą kopię. Polecenie pausewell --no-autostart wyłącza uruchamianie po zalogowaniu dla jednego użytkownika, w każdym środowisku graficznym, a pausewell --autostart włącza je ponownie.</translation>
    </message>
    <message>
        <source>Pause WELL keeps no settings and has no network traffic of its own. While it runs it holds a lock and a socket in the user&apos;s runtime folder. GStreamer, which plays its sound and video, keeps its plugin registry cache in ~/.cache/gstreamer-1.0/. The program writes a file of its own only when asked to: the per-user autostart entry in ~/.config/autostart/.</source>
        <translation>Pause WELL nie przechowuje ustawień i nie generuje własnego ruchu sieciowego. Podczas działania utrzymuje blokadę i gniazdo w katalogu uruchomieniowym użytkownika. GStreamer, który odtwarza dźwięk i wideo, przechowuje pamięć podręczną rejestru wtyczek w ~/.cache/gstreamer-1.0/. Program zapisuje własny plik tylko na żądanie: wpis automatycznego uruchamiania dla danego użytkownika w ~/.config/autostart/.</translation>
    </message>
</context>
<context>
    <name>PauseWELLMainForm</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Później</translation>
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
        <translation>Długotrwała praca w biurze lub przy komputerze może obciążać mięśnie karku, barków i pleców, co z kolei może prowadzić do napięcia i sztywności. To napięcie może powodować bóle głowy, a także bóle pleców, karku i barków. Pozostawione bez opieki może też wpłynąć na Twoją efektywność w pracy i ogólną jakość życia. Proste techniki, takie jak Pause Well, mogą pomóc złagodzić ból i inne dolegliwości, rozluźniając napięcie oraz zwiększając siłę i elastyczność mięśni.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Instructions</source>
        <translation>Instrukcje</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <translation>Ćwiczenie %1 z %2</translation>
    </message>
    <message>
        <source>Video: %1</source>
        <translation>Film: %1</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <translation>Ćwiczenie %1 z %2: %3</translation>
    </message>
</context>
</TS>
