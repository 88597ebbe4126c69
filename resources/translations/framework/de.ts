<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>See the acknowledgements document for the full licence texts.</source>
        <translation>Die vollständigen Lizenztexte finden Sie in den Danksagungen.</translation>
    </message>
    <message>
        <source>All trademarks are the property of their respective owners.</source>
        <translation>Alle Marken sind Eigentum ihrer jeweiligen Inhaber.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Support: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Web: %1</translation>
    </message>
    <message>
        <source>%1 contains code licensed from others.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 enthält Code, der von Dritten lizenziert wurde.</translation>
    </message>
    <message>
        <source>%1, under the GNU Lesser General Public License, version 3</source>
        <translation>%1, unter der GNU Lesser General Public License, Version 3</translation>
    </message>
    <message>
        <source>%1, under the ICU licence</source>
        <translation>%1, unter der ICU-Lizenz</translation>
    </message>
    <message>
        <source>%1, under the zlib licence</source>
        <translation>%1, unter der zlib-Lizenz</translation>
    </message>
    <message>
        <source>%1, under the BSD 3-clause licence</source>
        <translation>%1, unter der 3-Klausel-BSD-Lizenz</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Update downloaded</source>
        <translation>Update heruntergeladen</translation>
    </message>
    <message>
        <source>The verified update has been saved as %1. Nothing has been installed.</source>
        <translation>Das geprüfte Update wurde als %1 gespeichert. Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available.</source>
        <translation>Version %1 von %2 ist verfügbar.</translation>
    </message>
    <message>
        <source>Release notes: %1</source>
        <translation>Versionshinweise: %1</translation>
    </message>
    <message>
        <source>Download: %1</source>
        <translation>Download: %1</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>Ein Update ist verfügbar</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Could not open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it. It is here:

%1</source>
        <translation>In der Arbeitsumgebung ist kein Programm zum Öffnen eingerichtet. Speicherort:

%1</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>Ordner „%1“ wird durchsucht</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading update</source>
        <translation>Update wird heruntergeladen</translation>
    </message>
    <message>
        <source>ICON</source>
        <extracomment>Stand-in of the form, replaced by a picture before the dialog is shown.</extracomment>
        <translation>SYMBOL</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>ProgressLabel</source>
        <extracomment>Stand-in of the form, replaced by the downloaded and total size before it is shown.</extracomment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download (verb).</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>The download address is not a web address.</source>
        <translation>Die Download-Adresse ist keine Webadresse.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Download konnte nicht überprüft werden</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address, or &quot;our support&quot; when none is configured.</extracomment>
        <translation>Bitte versuchen Sie es später erneut. Wenn der Fehler weiterhin auftritt, wenden Sie sich bitte an %1.</translation>
    </message>
    <message>
        <source>our support</source>
        <translation>unseren Support</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Update konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>Das Update konnte nicht unter %1 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>%1 – Absturzbericht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>Rich text; %1 is the application&apos;s name. Keep the tags.</extracomment>
        <translation>&lt;b&gt;%1 ist leider abgestürzt.&lt;/b&gt;&lt;br&gt;&lt;br&gt;Bitte beschreiben Sie, was Sie unmittelbar vor dem Absturz getan haben. (optional)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Folgende Informationen werden gesendet:</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Was gefällt Ihnen, was können wir besser machen?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Kurzes Feedback</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Thema:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Ihre Frage:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <extracomment>Rich text; %1 is the knowledge base&apos;s web address. Keep the link tags.</extracomment>
        <translation>Haben Sie schon in unserer &lt;a href=&apos;%1&apos;&gt;Wissensdatenbank&lt;/a&gt; nachgesehen?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Supportanfrage</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Welche Funktion sollen wir hinzufügen oder verbessern?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Wie wichtig ist Ihnen das?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>Choices of &quot;How important is this to you?&quot;, from least to most important.</extracomment>
        <translation>Wäre schön</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>Sehr wichtig</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>Unverzichtbar</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Funktionswunsch</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>Was haben Sie erwartet? Was ist stattdessen passiert?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Mit welchen Schritten lässt sich das Problem nachvollziehen?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>Dies ist ein kritischer Fehler</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message (verb).</extracomment>
        <translation>Senden</translation>
    </message>
    <message>
        <source>privacy policy</source>
        <extracomment>Fills &quot;our %2&quot; in the consent note below the form; may become a link.</extracomment>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us for the purpose of answering your request. The data travels over an encrypted connection and is processed according to our %2. You can withdraw this consent at any time for the future.</source>
        <extracomment>Rich text below the feedback form. %1 is empty or a list of further data sent, each item after &quot;, &quot;; %2 is &quot;privacy policy&quot;, possibly a link. &quot;Send&quot; is the button&apos;s name.</extracomment>
        <translation>Mit einem Klick auf „Senden“ willigen Sie ein, dass die oben eingegebenen Daten einschließlich Name und Version der Anwendung sowie Betriebssystem%1 zur Beantwortung Ihrer Anfrage an uns gesendet und von uns gespeichert werden. Die Daten werden über eine verschlüsselte Verbindung übertragen und gemäß unserer %2 verarbeitet. Sie können diese Einwilligung jederzeit mit Wirkung für die Zukunft widerrufen.</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <extracomment>Label of the e-mail field; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>Ihre &amp;E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Optional: Wir melden uns, wenn er behoben ist</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Erforderlich: Wir antworten per E-Mail</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Grey text inside the empty e-mail field.</extracomment>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Optional: für eventuelle Rückfragen</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein oder lassen Sie das Feld leer:</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Senden der Nachricht fehlgeschlagen</translation>
    </message>
    <message>
        <source>No address is configured for sending messages.</source>
        <translation>Für das Senden von Nachrichten ist keine Adresse konfiguriert.</translation>
    </message>
    <message>
        <source>Messages are sent only over an encrypted connection (https). The configured address does not use one, so nothing was sent.</source>
        <translation>Nachrichten werden nur über eine verschlüsselte Verbindung (https) gesendet. Die konfigurierte Adresse verwendet keine, daher wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Vielen Dank! Ihre Nachricht wurde gesendet.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <translation>Vielen Dank! Ihre Nachricht wurde gesendet.

Antworten gehen an: %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Nachricht gesendet</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Feedback wird gesendet</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Feedback wird gesendet...</translation>
    </message>
    <message>
        <source>This copy of the program has no address to send messages to: what you write here cannot be sent.</source>
        <extracomment>Shown at the top of the feedback dialog, before the user writes anything.</extracomment>
        <translation>Für diese Kopie des Programms ist keine Adresse eingerichtet, an die Nachrichten gesendet werden können: Was Sie hier schreiben, kann nicht gesendet werden.</translation>
    </message>
</context>
<context>
    <name>FilePathDialogs</name>
    <message>
        <source>All supported files (%1)</source>
        <translation>Alle unterstützten Dateien (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>Ordner %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>%1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Failed to create folder %1: %2</source>
        <translation>Ordner %1 konnte nicht erstellt werden: %2</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Please report to &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Bitte melden Sie dies an &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>Unbehandelter Fehler abgefangen:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>Unbehandelte Ausnahme abgefangen:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Kritische Ausnahme</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>Unbehandelte Ausnahme unbekannten Typs abgefangen.</translation>
    </message>
    <message>
        <source>Please report this to %1.</source>
        <translation>Bitte melden Sie dies an %1.</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Ein neues Projekt erstellen</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>Projekt ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Ein vorhandenes Projekt öffnen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>Ü&amp;ber %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Informationen über die Anwendung anzeigen</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Dokumentation...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Anleitungen...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Anleitungen</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Lizenzvereinbarungen...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Lizenzvereinbarungen</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Danksagungen...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Send feedback...</source>
        <translation>Feedback senden...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Feedback, Funktionswünsche und Fehlerberichte senden</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short toolbar label of &quot;Send feedback...&quot; (noun).</extracomment>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Menu entry: ends the program (verb). The status tip&apos;s %1 is the application&apos;s name.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>untitled document</source>
        <extracomment>Window menu entry of a window whose document has no file name yet.</extracomment>
        <translation>Unbenanntes Dokument</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Opening tutorials failed</source>
        <translation>Anleitungen konnten nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No address is configured for the tutorials.</source>
        <translation>Für die Anleitungen ist keine Adresse konfiguriert.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>Name des Bits</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button under a column of bits: sets every bit.</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button under a column of bits: clears every bit.</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button under a column of bits: inverts every bit (short for &quot;Invert&quot;).</extracomment>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <extracomment>Caption of the row with each column&apos;s value as a hexadecimal number.</extracomment>
        <translation>Wert (hex)</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>Der Wert darf nicht leer sein</translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Dateiauswahl öffnen</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>Der Wert muss eine Gleitkommazahl sein</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>Alle bekannten Typen (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Dateiauswahl öffnen</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert to framework</source>
        <translation>In Framework umwandeln</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;In Framework umwandeln:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Grey text inside the empty field that filters the list of frameworks.</extracomment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Projekteinstellungen auf empfohlene Werte setzen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Eigenes Datenformat erstellen...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a section in the list of frameworks.</extracomment>
        <translation>beliebt</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>allgemein</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a section in the list of frameworks: every framework.</extracomment>
        <translation>alle</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation>Im Projekt ignorieren</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>Immer ignorieren</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Kein gültiger Hexadezimalwert. Zulässige Zeichen sind 0–9 und a–f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the required number of characters, %2 the number typed.</extracomment>
        <translation>Der Wert muss aus %1 Hex-Zeichen bestehen (derzeit: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of characters, %2 the number typed.</extracomment>
        <translation>Mindestlänge: %1 Hex-Zeichen (derzeit: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the greatest number of characters, %2 the number typed.</extracomment>
        <translation>Höchstlänge: %1 Hex-Zeichen (derzeit: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>Der Wert muss eine ganze Zahl sein</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s title before the dialog is shown.</extracomment>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s message before the dialog is shown.</extracomment>
        <translation>Es ist etwas passiert:</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>Projekt &amp;speichern</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Das Projekt auf dem Datenträger speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Das Projekt unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu entry: closes the project&apos;s window (verb).</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Projekt schließen</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>Das Dokument wurde geändert.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>Sammlung von Voreinstellungen des Typs „%1“ existiert nicht</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Dateiauswahl öffnen</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>Die Größe muss eine positive ganze Zahl sein</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>Der Wert muss eine positive ganze Zahl sein</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>In Datei ignorieren</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>Immer ignorieren</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta could not be decompressed</source>
        <translation>Byte-Delta konnte nicht dekomprimiert werden</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>Eigenschaft „%1“ existiert bereits in Voreinstellung „%2“</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>Eigenschaft „%1“ existiert nicht in Voreinstellung „%2“</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>mehrere Werte</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>Unbekannter Voreinstellungstyp „%1“</translation>
    </message>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>Liste „%1“ konnte nicht aus XML gelesen werden.
(%2)</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Unbekanntes Listenelement „%1“</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>Ungültige Ganzzahl „%1“</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>Ungültige vorzeichenlose Ganzzahl „%1“</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>Ungültige Zahl „%1“</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>Ungültige Ganzzahl „%1“ in Ganzzahlliste</translation>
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
        <translation>Voreinstellung „%1“ nicht in „%2“ gefunden</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>Unbenannte Voreinstellung kann nicht zur Sammlung „%1“ hinzugefügt werden</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>Voreinstellung „%1“ existiert bereits in „%2“</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>Referenzeigenschaft darf nicht auf NULL gesetzt werden</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>Typ „%1“ kann keiner Referenzeigenschaft vom Typ „%2“ zugewiesen werden</translation>
    </message>
</context>
<context>
    <name>PropertyStructFactory</name>
    <message>
        <source>PropertyStruct may not contain a preset property</source>
        <translation>PropertyStruct darf keine Voreinstellungseigenschaft enthalten</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>Sammlung von Voreinstellungen des Typs „%1“ existiert bereits</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>Elemente sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: no serializer for its bytes</source>
        <translation>Eigenschaft „%1“ kann nicht gespeichert werden: Für ihre Bytes gibt es keinen Serialisierer</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its list holds the negative number %2</source>
        <translation>Eigenschaft „%1“ kann nicht gespeichert werden: Ihre Liste enthält die negative Zahl %2</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>Element an Index %1 der Liste (erwartetes Element „%2“) hat den falschen Typ</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>Eigenschaft kann nicht zur Liste hinzugefügt werden (erwartetes Element „%1“): falscher Typ</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>Angeforderte Eigenschaft „%1“ ist nicht definiert</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>Angeforderte Eigenschaft „%1“ hat den falschen Typ</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>Eigenschaft „%1“ existiert bereits in Struktur „%2“</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>Doppelter Schlüssel „%1“</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>Fehlerhafte Zahl „%1“</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>Fehlerhafter Wahrheitswert „%1“</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>Unbekannter Voreinstellungstyp „%1“</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>Negative ID „%1“ in Ganzzahlliste</translation>
    </message>
    <message>
        <source>cannot create a list item of type &apos;%1&apos;</source>
        <translation>Listeneintrag vom Typ „%1“ kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>project file error: the text is %1 bytes long; texts of 2 GiB or more cannot be read</source>
        <translation>Fehler in Projektdatei: Der Text ist %1 Byte lang; Texte ab 2 GiB können nicht gelesen werden</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>Kopffeld „%1“ ist leer</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>Kopffeld „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>Kopffeld „%1“ liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>Kopffeld „%1“ muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>Fehler in Projektdatei: %1 (bei %2)</translation>
    </message>
    <message>
        <source>the root of a text property file must be a struct</source>
        <translation>Die Wurzel einer Text-Eigenschaftsdatei muss eine Struktur sein</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its value %2 is not a finite number</source>
        <translation>Eigenschaft „%1“ kann nicht gespeichert werden: Ihr Wert %2 ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>Eigenschafteneditor: Typkonflikt bei Mehrfachauswahl</translation>
    </message>
    <message>
        <source>a single value</source>
        <translation>ein einzelner Wert</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>ein Schalter</translation>
    </message>
    <message>
        <source>unexpected end of file inside an object</source>
        <translation>Unerwartetes Dateiende innerhalb eines Objekts</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <extracomment>%1 and %2 are kinds of entries: &quot;an object&quot;, &quot;a list&quot;, &quot;a single value&quot; or &quot;a flag&quot;.</extracomment>
        <translation>Erwartet: %1, gefunden: %2</translation>
    </message>
    <message>
        <source>expected a name</source>
        <translation>Name erwartet</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>Wert erwartet</translation>
    </message>
    <message>
        <source>unterminated quoted string</source>
        <translation>Nicht abgeschlossene Zeichenkette in Anführungszeichen</translation>
    </message>
    <message>
        <source>unknown escape sequence</source>
        <translation>Unbekannte Escape-Sequenz</translation>
    </message>
    <message>
        <source>the header has not been read</source>
        <translation>Der Kopf wurde noch nicht gelesen</translation>
    </message>
    <message>
        <source>unexpected end of file inside a list</source>
        <translation>Unerwartetes Dateiende innerhalb einer Liste</translation>
    </message>
    <message>
        <source>unexpected content after the root object</source>
        <translation>Unerwarteter Inhalt nach dem Wurzelobjekt</translation>
    </message>
    <message>
        <source>maximum nesting depth exceeded</source>
        <translation>Maximale Verschachtelungstiefe überschritten</translation>
    </message>
    <message>
        <source>unbalanced or truncated braces</source>
        <translation>Unausgeglichene oder abgeschnittene Klammern</translation>
    </message>
    <message>
        <source>malformed header: signature token must be &apos;!ptf-&lt;format&gt;&apos;</source>
        <translation>Fehlerhafter Kopf: Die Signatur muss „!ptf-&lt;format&gt;“ lauten</translation>
    </message>
    <message>
        <source>file uses a newer, unknown text format</source>
        <translation>Die Datei verwendet ein neueres, unbekanntes Textformat</translation>
    </message>
    <message>
        <source>malformed header metadata (expected key=value)</source>
        <translation>Fehlerhafte Metadaten im Kopf (erwartet: Schlüssel=Wert)</translation>
    </message>
    <message>
        <source>header is missing the schema field</source>
        <translation>Im Kopf fehlt das Feld „schema“</translation>
    </message>
</context>
<context>
    <name>RedirectGuard</name>
    <message>
        <source>The server redirected the request too often.</source>
        <translation>Der Server hat die Anfrage zu oft umgeleitet.</translation>
    </message>
    <message>
        <source>The server redirected the request to an address that is not allowed.</source>
        <translation>Der Server hat die Anfrage an eine nicht zulässige Adresse umgeleitet.</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>No address is configured for the update check.</source>
        <translation>Für die Suche nach Updates ist keine Adresse konfiguriert.</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Update-Feed kann nicht gelesen werden. (Kein XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Update-Feed kann nicht gelesen werden. (Kein RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Update-Feed kann nicht gelesen werden. (Kein Kanal gefunden)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Keine neuen Updates verfügbar</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>Für %1 sind keine neuen Updates verfügbar</translation>
    </message>
</context>
<context>
    <name>WebServiceEntries</name>
    <message>
        <source>Not available: no web address is configured for this copy of the program.</source>
        <extracomment>Tooltip and status tip of a disabled Help menu entry (tutorials, feedback, update check, documentation) in a copy of the program that has no web address for it.</extracomment>
        <translation>Nicht verfügbar: Für diese Kopie des Programms ist keine Webadresse eingerichtet.</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>Originalgröße (1:1)</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Auto-Zoom</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading of the zoom keys in the zoom tooltip (noun).</extracomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl +&quot;: zooms in.</extracomment>
        <translation>vergrößern</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl -&quot;: zooms out.</extracomment>
        <translation>verkleinern</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl 0&quot;: zooms so that the whole design fits the view.</extracomment>
        <translation>einpassen</translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>Zoom tooltip: turning the mouse wheel, after &quot;Alt+&quot;.</extracomment>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom tooltip, beside &quot;Alt+Scroll&quot;: zooms smoothly rather than in steps.</extracomment>
        <translation>stufenlos</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading of the keys that move the view in the zoom tooltip (noun).</extracomment>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>Zoom tooltip: the space bar, held while dragging.</extracomment>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Zoom tooltip: dragging with the mouse, after &quot;Space +&quot;.</extracomment>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom tooltip, beside &quot;Space + Drag&quot;: moves the view.</extracomment>
        <translation>Ansicht verschieben</translation>
    </message>
</context>
</TS>
