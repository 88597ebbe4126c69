<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>See the acknowledgements document for the full licence texts.</source>
        <translation>Pełne teksty licencji znajdziesz w dokumencie z podziękowaniami.</translation>
    </message>
    <message>
        <source>All trademarks are the property of their respective owners.</source>
        <translation>Wszystkie znaki towarowe są własnością ich właścicieli.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Pomoc techniczna: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Strona WWW: %1</translation>
    </message>
    <message>
        <source>%1 contains code licensed from others.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 zawiera kod licencjonowany od innych autorów.</translation>
    </message>
    <message>
        <source>%1, under the GNU Lesser General Public License, version 3</source>
        <translation>%1, na licencji GNU Lesser General Public License, wersja 3</translation>
    </message>
    <message>
        <source>%1, under the ICU licence</source>
        <translation>%1, na licencji ICU</translation>
    </message>
    <message>
        <source>%1, under the zlib licence</source>
        <translation>%1, na licencji zlib</translation>
    </message>
    <message>
        <source>%1, under the BSD 3-clause licence</source>
        <translation>%1, na 3-klauzulowej licencji BSD</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Update downloaded</source>
        <translation>Pobrano aktualizację</translation>
    </message>
    <message>
        <source>The verified update has been saved as %1. Nothing has been installed.</source>
        <translation>Zweryfikowaną aktualizację zapisano jako %1. Niczego nie zainstalowano.</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available.</source>
        <translation>Dostępna jest wersja %1 programu %2.</translation>
    </message>
    <message>
        <source>Release notes: %1</source>
        <translation>Informacje o wydaniu: %1</translation>
    </message>
    <message>
        <source>Download: %1</source>
        <translation>Do pobrania: %1</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>Dostępna jest aktualizacja</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Could not open</source>
        <translation>Nie można otworzyć</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it. It is here:

%1</source>
        <translation>W środowisku pulpitu nie ustawiono programu, który może to otworzyć. Znajduje się tutaj:

%1</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>Skanowanie folderu „%1”</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading update</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>ICON</source>
        <extracomment>Stand-in of the form, replaced by a picture before the dialog is shown.</extracomment>
        <translation>IKONA</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>ProgressLabel</source>
        <extracomment>Stand-in of the form, replaced by the downloaded and total size before it is shown.</extracomment>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download (verb).</extracomment>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>Pobieranie programu %1</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
    <message>
        <source>The download address is not a web address.</source>
        <translation>Adres pobierania nie jest adresem internetowym.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Nie udało się zweryfikować pobranego pliku</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address, or &quot;our support&quot; when none is configured.</extracomment>
        <translation>Spróbuj ponownie później. Jeśli problem będzie się powtarzał, skontaktuj się z %1.</translation>
    </message>
    <message>
        <source>our support</source>
        <translation>naszym działem pomocy technicznej</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Nie udało się zapisać aktualizacji</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>Nie udało się zapisać aktualizacji do pliku %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>%1 – zgłaszanie awarii</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>Rich text; %1 is the application&apos;s name. Keep the tags.</extracomment>
        <translation>&lt;b&gt;Przepraszamy, program %1 uległ awarii!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Opisz, co działo się tuż przed awarią. (opcjonalnie)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Wysyłane są następujące informacje:</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Co ci się podoba, a co możemy poprawić?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Szybka opinia</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Temat:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Twoje pytanie:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <extracomment>Rich text; %1 is the knowledge base&apos;s web address. Keep the link tags.</extracomment>
        <translation>Sprawdź, czy odpowiedzi nie ma w naszej &lt;a href=&apos;%1&apos;&gt;bazie wiedzy&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Pytanie do pomocy technicznej</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Jaka funkcja powinna zostać dodana lub ulepszona?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Jak ważne jest to dla ciebie?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>Choices of &quot;How important is this to you?&quot;, from least to most important.</extracomment>
        <translation>Przydałoby się</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>Bardzo ważne</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>Niezbędne</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Propozycja funkcji</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>Czego się spodziewano? Co stało się zamiast tego?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Jak odtworzyć ten problem (krok po kroku)?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>To jest błąd krytyczny</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Zgłoszenie błędu</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message (verb).</extracomment>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>privacy policy</source>
        <extracomment>Fills &quot;our %2&quot; in the consent note below the form; may become a link.</extracomment>
        <translation>polityką prywatności</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us for the purpose of answering your request. The data travels over an encrypted connection and is processed according to our %2. You can withdraw this consent at any time for the future.</source>
        <extracomment>Rich text below the feedback form. %1 is empty or a list of further data sent, each item after &quot;, &quot;; %2 is &quot;privacy policy&quot;, possibly a link. &quot;Send&quot; is the button&apos;s name.</extracomment>
        <translation>Klikając Wyślij, zgadzasz się, aby wprowadzone powyżej dane, w tym nazwa i wersja aplikacji oraz system operacyjny%1, zostały do nas przesłane i były przez nas przechowywane w celu udzielenia odpowiedzi na twoje zgłoszenie. Dane są przesyłane połączeniem szyfrowanym i przetwarzane zgodnie z naszą %2. Zgodę możesz w każdej chwili wycofać ze skutkiem na przyszłość.</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <extracomment>Label of the e-mail field; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>Twój &amp;e-mail:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Opcjonalnie: aby poinformować cię o naprawie</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Wymagane: odpowiadamy e-mailem</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Grey text inside the empty e-mail field.</extracomment>
        <translation>Opcjonalnie</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Opcjonalnie: abyśmy mogli zadać dodatkowe pytania</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Wprowadź prawidłowy adres e-mail:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Wprowadź prawidłowy adres e-mail lub pozostaw pole puste:</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Wysyłanie wiadomości nie powiodło się</translation>
    </message>
    <message>
        <source>No address is configured for sending messages.</source>
        <translation>Nie skonfigurowano adresu do wysyłania wiadomości.</translation>
    </message>
    <message>
        <source>Messages are sent only over an encrypted connection (https). The configured address does not use one, so nothing was sent.</source>
        <translation>Wiadomości są wysyłane wyłącznie połączeniem szyfrowanym (https). Skonfigurowany adres go nie używa, więc niczego nie wysłano.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Dziękujemy! Wiadomość została wysłana.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <translation>Dziękujemy! Wiadomość została wysłana.

Odpowiedzi zostaną wysłane na adres: %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Wysłano wiadomość</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Wysyłanie opinii</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Wysyłanie opinii...</translation>
    </message>
    <message>
        <source>This copy of the program has no address to send messages to: what you write here cannot be sent.</source>
        <extracomment>Shown at the top of the feedback dialog, before the user writes anything.</extracomment>
        <translation>Ta kopia programu nie ma adresu, na który można wysyłać wiadomości: tego, co tu napiszesz, nie da się wysłać.</translation>
    </message>
</context>
<context>
    <name>FilePathDialogs</name>
    <message>
        <source>All supported files (%1)</source>
        <translation>Wszystkie obsługiwane pliki (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>nie można utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>Nie udało się wczytać %1: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Nie udało się odczytać %1: %2</translation>
    </message>
    <message>
        <source>Failed to create folder %1: %2</source>
        <translation>Nie udało się utworzyć folderu %1: %2</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>Please report to &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Zgłoś to na adres &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>Przechwycono nieobsłużony błąd:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>Przechwycono nieobsłużony wyjątek:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Wyjątek krytyczny</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>Przechwycono nieobsłużony wyjątek nieznanego typu.</translation>
    </message>
    <message>
        <source>Please report this to %1.</source>
        <translation>Zgłoś to na adres %1.</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nowy projekt</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Utwórz nowy projekt</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>&amp;Otwórz projekt...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Otwórz istniejący projekt</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencje...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;O programie %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Pokaż informacje o programie</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Dokumentacja...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacja</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Samouczki...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Samouczki</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Umowy licencyjne...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Umowy licencyjne</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Podziękowania...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Send feedback...</source>
        <translation>Wyślij opinię...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Wyślij opinię, propozycje funkcji lub zgłoszenia błędów</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short toolbar label of &quot;Send feedback...&quot; (noun).</extracomment>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Sprawdź aktualizacje...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Menu entry: ends the program (verb). The status tip&apos;s %1 is the application&apos;s name.</extracomment>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Zakończ program %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Otwórz ostatnie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>untitled document</source>
        <extracomment>Window menu entry of a window whose document has no file name yet.</extracomment>
        <translation>Dokument bez nazwy</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Opening tutorials failed</source>
        <translation>Nie udało się otworzyć samouczków</translation>
    </message>
    <message>
        <source>No address is configured for the tutorials.</source>
        <translation>Nie skonfigurowano adresu samouczków.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>Nazwa bitu</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button under a column of bits: sets every bit.</extracomment>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button under a column of bits: clears every bit.</extracomment>
        <translation>Żaden</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button under a column of bits: inverts every bit (short for &quot;Invert&quot;).</extracomment>
        <translation>Odwr.</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <extracomment>Caption of the row with each column&apos;s value as a hexadecimal number.</extracomment>
        <translation>wartość (hex)</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>Wartość nie może być pusta</translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Otwórz okno wyboru pliku</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>Wartość musi być liczbą zmiennoprzecinkową</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>Wszystkie znane typy (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Otwórz okno wyboru pliku</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert to framework</source>
        <translation>Konwertuj na framework</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Konwertuj na framework:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Grey text inside the empty field that filters the list of frameworks.</extracomment>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Zmień ustawienia projektu na zalecane</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Utwórz własny format danych...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a section in the list of frameworks.</extracomment>
        <translation>popularne</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>ogólne</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a section in the list of frameworks: every framework.</extracomment>
        <translation>wszystkie</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation>Ignoruj w projekcie</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>Zawsze ignoruj</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Przypomnij później</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Nieprawidłowa wartość szesnastkowa. Dozwolone znaki to 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the required number of characters, %2 the number typed.</extracomment>
        <translation>Wymagana liczba znaków szesnastkowych: %1 (obecnie: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of characters, %2 the number typed.</extracomment>
        <translation>Minimalna liczba znaków szesnastkowych: %1 (obecnie: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the greatest number of characters, %2 the number typed.</extracomment>
        <translation>Maksymalna liczba znaków szesnastkowych: %1 (obecnie: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>Wartość musi być liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s title before the dialog is shown.</extracomment>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s message before the dialog is shown.</extracomment>
        <translation>Coś się stało:</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>Zapi&amp;sz projekt</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Zapisz projekt na dysku</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Zapisz projekt pod nową nazwą</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu entry: closes the project&apos;s window (verb).</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Zamknij projekt</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>Dokument został zmodyfikowany.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Czy zapisać zmiany?</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Otwórz ostatnie</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
</context>
<context>
    <name>GPointEditWidget</name>
    <message>
        <source>x:</source>
        <extracomment>Label of the horizontal coordinate.</extracomment>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <extracomment>Label of the vertical coordinate.</extracomment>
        <translation>y:</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>kolekcja ustawień predefiniowanych typu „%1” nie istnieje</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Otwórz okno wyboru pliku</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>Rozmiar musi być dodatnią liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>Wartość musi być dodatnią liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>Ignoruj w pliku</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>Zawsze ignoruj</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta could not be decompressed</source>
        <translation>nie można zdekompresować delty bajtów</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>właściwość „%1” już istnieje w ustawieniu predefiniowanym „%2”</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>właściwość „%1” nie istnieje w ustawieniu predefiniowanym „%2”</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>wiele wartości</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>Nieznany typ ustawienia predefiniowanego „%1”</translation>
    </message>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>Nie udało się odczytać listy „%1” z XML!
(%2)</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Nieznany element listy „%1”</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>Nieprawidłowa liczba całkowita „%1”</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>Nieprawidłowa liczba całkowita bez znaku „%1”</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>Nieprawidłowa liczba „%1”</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>Nieprawidłowa liczba całkowita „%1” na liście liczb całkowitych</translation>
    </message>
</context>
<context>
    <name>PropertyPointFEdit</name>
    <message>
        <source>x:</source>
        <extracomment>Label of the horizontal coordinate.</extracomment>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <extracomment>Label of the vertical coordinate.</extracomment>
        <translation>y:</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <translation>nie znaleziono predefiniowanego ustawienia właściwości „%1” w „%2”</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>nie można dodać nienazwanego predefiniowanego ustawienia właściwości do kolekcji „%1”</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>predefiniowane ustawienie właściwości „%1” już istnieje w „%2”</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>właściwość referencyjna nie może mieć wartości NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>nie można przypisać typu „%1” do właściwości referencyjnej typu „%2”</translation>
    </message>
</context>
<context>
    <name>PropertyStructFactory</name>
    <message>
        <source>PropertyStruct may not contain a preset property</source>
        <translation>PropertyStruct nie może zawierać właściwości ustawienia predefiniowanego</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Napęd</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>kolekcja ustawień predefiniowanych typu „%1” już istnieje</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>przekroczono maksymalną głębokość zagnieżdżenia elementów (%1)</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: no serializer for its bytes</source>
        <translation>nie można zapisać właściwości „%1”: brak serializatora dla jej bajtów</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its list holds the negative number %2</source>
        <translation>nie można zapisać właściwości „%1”: jej lista zawiera liczbę ujemną %2</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>element o indeksie %1 na liście (oczekiwany znacznik elementu „%2”) ma nieprawidłowy typ</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>nie można dodać właściwości do listy (oczekiwany znacznik elementu „%1”): nieprawidłowy typ</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>zażądano niezdefiniowanej właściwości „%1”</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>żądana właściwość „%1” ma nieprawidłowy typ</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>właściwość „%1” już istnieje w strukturze „%2”</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>zduplikowany klucz „%1”</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>nieprawidłowo zapisana liczba „%1”</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>nieprawidłowo zapisana wartość logiczna „%1”</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>nieznany typ ustawienia predefiniowanego „%1”</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>ujemny identyfikator „%1” na liście liczb całkowitych</translation>
    </message>
    <message>
        <source>cannot create a list item of type &apos;%1&apos;</source>
        <translation>nie można utworzyć elementu listy typu „%1”</translation>
    </message>
    <message>
        <source>project file error: the text is %1 bytes long; texts of 2 GiB or more cannot be read</source>
        <translation>błąd pliku projektu: długość tekstu w bajtach to %1; tekstów o rozmiarze 2 GiB lub większym nie można odczytać</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>pole nagłówka „%1” jest puste</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>pole nagłówka „%1” nie jest liczbą</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>pole nagłówka „%1” jest poza zakresem</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>pole nagłówka „%1” musi mieć wartość co najmniej 1</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>błąd pliku projektu: %1 (w miejscu %2)</translation>
    </message>
    <message>
        <source>the root of a text property file must be a struct</source>
        <translation>korzeniem tekstowego pliku właściwości musi być struktura</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its value %2 is not a finite number</source>
        <translation>nie można zapisać właściwości „%1”: jej wartość %2 nie jest liczbą skończoną</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>edytor właściwości: konflikt typów w zaznaczeniu wielokrotnym</translation>
    </message>
    <message>
        <source>a single value</source>
        <translation>pojedyncza wartość</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>obiekt</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>lista</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>flaga</translation>
    </message>
    <message>
        <source>unexpected end of file inside an object</source>
        <translation>nieoczekiwany koniec pliku wewnątrz obiektu</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <extracomment>%1 and %2 are kinds of entries: &quot;an object&quot;, &quot;a list&quot;, &quot;a single value&quot; or &quot;a flag&quot;.</extracomment>
        <translation>oczekiwano: %1, znaleziono: %2</translation>
    </message>
    <message>
        <source>expected a name</source>
        <translation>oczekiwano nazwy</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>oczekiwano wartości</translation>
    </message>
    <message>
        <source>unterminated quoted string</source>
        <translation>niezakończony ciąg w cudzysłowie</translation>
    </message>
    <message>
        <source>unknown escape sequence</source>
        <translation>nieznana sekwencja ucieczki</translation>
    </message>
    <message>
        <source>the header has not been read</source>
        <translation>nagłówek nie został jeszcze odczytany</translation>
    </message>
    <message>
        <source>unexpected end of file inside a list</source>
        <translation>nieoczekiwany koniec pliku wewnątrz listy</translation>
    </message>
    <message>
        <source>unexpected content after the root object</source>
        <translation>nieoczekiwana zawartość po obiekcie głównym</translation>
    </message>
    <message>
        <source>maximum nesting depth exceeded</source>
        <translation>przekroczono maksymalną głębokość zagnieżdżenia</translation>
    </message>
    <message>
        <source>unbalanced or truncated braces</source>
        <translation>niezrównoważone lub ucięte nawiasy</translation>
    </message>
    <message>
        <source>malformed header: signature token must be &apos;!ptf-&lt;format&gt;&apos;</source>
        <translation>nieprawidłowy nagłówek: sygnatura musi mieć postać „!ptf-&lt;format&gt;”</translation>
    </message>
    <message>
        <source>file uses a newer, unknown text format</source>
        <translation>plik używa nowszego, nieznanego formatu tekstowego</translation>
    </message>
    <message>
        <source>malformed header metadata (expected key=value)</source>
        <translation>nieprawidłowe metadane nagłówka (oczekiwano klucz=wartość)</translation>
    </message>
    <message>
        <source>header is missing the schema field</source>
        <translation>w nagłówku brakuje pola „schema”</translation>
    </message>
</context>
<context>
    <name>RedirectGuard</name>
    <message>
        <source>The server redirected the request too often.</source>
        <translation>Serwer zbyt wiele razy przekierował żądanie.</translation>
    </message>
    <message>
        <source>The server redirected the request to an address that is not allowed.</source>
        <translation>Serwer przekierował żądanie na niedozwolony adres.</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Sprawdzanie aktualizacji nie powiodło się</translation>
    </message>
    <message>
        <source>No address is configured for the update check.</source>
        <translation>Nie skonfigurowano adresu do sprawdzania aktualizacji.</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Nie można odczytać kanału appcast. (To nie jest XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Nie można odczytać kanału appcast. (To nie jest RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Nie można odczytać kanału appcast. (Nie znaleziono elementu channel)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Brak nowych aktualizacji</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>Brak nowych aktualizacji programu %1</translation>
    </message>
</context>
<context>
    <name>WebServiceEntries</name>
    <message>
        <source>Not available: no web address is configured for this copy of the program.</source>
        <extracomment>Tooltip and status tip of a disabled Help menu entry (tutorials, feedback, update check, documentation) in a copy of the program that has no web address for it.</extracomment>
        <translation>Niedostępne: dla tej kopii programu nie skonfigurowano adresu internetowego.</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>Powiększenie:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>Powiększenie 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Automatyczne powiększenie</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading of the zoom keys in the zoom tooltip (noun).</extracomment>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl +&quot;: zooms in.</extracomment>
        <translation>powiększ</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl -&quot;: zooms out.</extracomment>
        <translation>pomniejsz</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl 0&quot;: zooms so that the whole design fits the view.</extracomment>
        <translation>dopasuj</translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>Zoom tooltip: turning the mouse wheel, after &quot;Alt+&quot;.</extracomment>
        <translation>Kółko</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom tooltip, beside &quot;Alt+Scroll&quot;: zooms smoothly rather than in steps.</extracomment>
        <translation>płynnie</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading of the keys that move the view in the zoom tooltip (noun).</extracomment>
        <translation>Przesuwanie</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>Zoom tooltip: the space bar, held while dragging.</extracomment>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Zoom tooltip: dragging with the mouse, after &quot;Space +&quot;.</extracomment>
        <translation>Przeciąganie</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom tooltip, beside &quot;Space + Drag&quot;: moves the view.</extracomment>
        <translation>przesuń widok</translation>
    </message>
</context>
</TS>
