<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>See the acknowledgements document for the full licence texts.</source>
        <translation>Zie het document met dankbetuigingen voor de volledige licentieteksten.</translation>
    </message>
    <message>
        <source>All trademarks are the property of their respective owners.</source>
        <translation>Alle handelsmerken zijn eigendom van hun respectieve eigenaars.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Ondersteuning: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>%1 contains code licensed from others.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 bevat code die onder licentie van anderen wordt gebruikt.</translation>
    </message>
    <message>
        <source>%1, under the GNU Lesser General Public License, version 3</source>
        <translation>%1, onder de GNU Lesser General Public License, versie 3</translation>
    </message>
    <message>
        <source>%1, under the ICU licence</source>
        <translation>%1, onder de ICU-licentie</translation>
    </message>
    <message>
        <source>%1, under the zlib licence</source>
        <translation>%1, onder de zlib-licentie</translation>
    </message>
    <message>
        <source>%1, under the BSD 3-clause licence</source>
        <translation>%1, onder de BSD-licentie met 3 clausules</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Update downloaded</source>
        <translation>Update gedownload</translation>
    </message>
    <message>
        <source>The verified update has been saved as %1. Nothing has been installed.</source>
        <translation>De geverifieerde update is opgeslagen als %1. Er is niets geïnstalleerd.</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available.</source>
        <translation>Versie %1 van %2 is beschikbaar.</translation>
    </message>
    <message>
        <source>Release notes: %1</source>
        <translation>Versie-informatie: %1</translation>
    </message>
    <message>
        <source>Download: %1</source>
        <translation>Download: %1</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>Er is een update beschikbaar</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Could not open</source>
        <translation>Openen mislukt</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it. It is here:

%1</source>
        <translation>Er is geen programma ingesteld om dit te openen. Het staat hier:

%1</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>Map &apos;%1&apos; scannen</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading update</source>
        <translation>Update downloaden</translation>
    </message>
    <message>
        <source>ICON</source>
        <extracomment>Stand-in of the form, replaced by a picture before the dialog is shown.</extracomment>
        <translation>ICOON</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>ProgressLabel</source>
        <extracomment>Stand-in of the form, replaced by the downloaded and total size before it is shown.</extracomment>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download (verb).</extracomment>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>%1 downloaden</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Downloaden mislukt</translation>
    </message>
    <message>
        <source>The download address is not a web address.</source>
        <translation>Het downloadadres is geen webadres.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Kan de download niet verifiëren</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address, or &quot;our support&quot; when none is configured.</extracomment>
        <translation>Probeer het later opnieuw. Als het blijft mislukken, neem dan contact op met %1.</translation>
    </message>
    <message>
        <source>our support</source>
        <translation>onze ondersteuning</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Kan de update niet opslaan</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>Kan de update niet naar %1 schrijven</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>Crashrapportage van %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>Rich text; %1 is the application&apos;s name. Keep the tags.</extracomment>
        <translation>&lt;b&gt;Sorry, %1 is vastgelopen!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Beschrijf wat je vlak voor het vastlopen deed. (optioneel)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Je verstuurt de volgende informatie:</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Wat vind je goed, wat kunnen we beter doen?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Snelle feedback</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Onderwerp:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Je vraag:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <extracomment>Rich text; %1 is the knowledge base&apos;s web address. Keep the link tags.</extracomment>
        <translation>Heb je onze &lt;a href=&apos;%1&apos;&gt;kennisbank&lt;/a&gt; al bekeken?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Hulpvraag</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Welke functie wil je toegevoegd of verbeterd zien?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Hoe belangrijk is dit voor je?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>Choices of &quot;How important is this to you?&quot;, from least to most important.</extracomment>
        <translation>Zou fijn zijn</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>Zeer belangrijk</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>Onmisbaar</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Functieverzoek</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>Wat verwachtte je dat er zou gebeuren? Wat gebeurde er in plaats daarvan?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Met welke stappen is dit probleem te reproduceren?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>Dit is een kritieke fout</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Foutrapport</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message (verb).</extracomment>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>privacy policy</source>
        <extracomment>Fills &quot;our %2&quot; in the consent note below the form; may become a link.</extracomment>
        <translation>privacybeleid</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us for the purpose of answering your request. The data travels over an encrypted connection and is processed according to our %2. You can withdraw this consent at any time for the future.</source>
        <extracomment>Rich text below the feedback form. %1 is empty or a list of further data sent, each item after &quot;, &quot;; %2 is &quot;privacy policy&quot;, possibly a link. &quot;Send&quot; is the button&apos;s name.</extracomment>
        <translation>Door op Verzenden te klikken, ga je ermee akkoord dat de hierboven ingevoerde gegevens, inclusief de naam en versie van het programma en het besturingssysteem%1, naar ons worden verzonden en door ons worden opgeslagen om je verzoek te beantwoorden. De gegevens gaan via een versleutelde verbinding en worden verwerkt volgens ons %2. Je kunt deze toestemming op elk moment voor de toekomst intrekken.</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <extracomment>Label of the e-mail field; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>Je &amp;e-mailadres:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Optioneel: we laten je weten wanneer het is opgelost</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Verplicht: we antwoorden per e-mail</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Grey text inside the empty e-mail field.</extracomment>
        <translation>Optioneel</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Optioneel: zodat we vervolgvragen kunnen stellen</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Voer een geldig e-mailadres in:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Voer een geldig e-mailadres in of laat het veld leeg:</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Verzenden van bericht mislukt</translation>
    </message>
    <message>
        <source>No address is configured for sending messages.</source>
        <translation>Er is geen adres ingesteld voor het verzenden van berichten.</translation>
    </message>
    <message>
        <source>Messages are sent only over an encrypted connection (https). The configured address does not use one, so nothing was sent.</source>
        <translation>Berichten worden alleen via een versleutelde verbinding (https) verzonden. Het ingestelde adres gebruikt die niet, dus er is niets verzonden.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Bedankt! Je bericht is verzonden.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <translation>Bedankt! Je bericht is verzonden.

Antwoorden gaan naar: %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Bericht verzonden</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Feedback verzenden</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Feedback verzenden...</translation>
    </message>
    <message>
        <source>This copy of the program has no address to send messages to: what you write here cannot be sent.</source>
        <extracomment>Shown at the top of the feedback dialog, before the user writes anything.</extracomment>
        <translation>Deze kopie van het programma heeft geen adres om berichten naar te sturen: wat je hier schrijft, kan niet worden verzonden.</translation>
    </message>
</context>
<context>
    <name>FilePathDialogs</name>
    <message>
        <source>All supported files (%1)</source>
        <translation>Alle ondersteunde bestanden (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>kan map %1 niet maken: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>Kan %1 niet laden: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Failed to create folder %1: %2</source>
        <translation>Kan map %1 niet maken: %2</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Venster</translation>
    </message>
    <message>
        <source>Please report to &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Meld dit aan &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>Onverwerkte fout opgevangen:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>Onverwerkte uitzondering opgevangen:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Kritieke uitzondering</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>Onverwerkte uitzondering van onbekend type opgevangen.</translation>
    </message>
    <message>
        <source>Please report this to %1.</source>
        <translation>Meld dit aan %1.</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nieuw project</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Een nieuw project maken</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>Project &amp;openen...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Een bestaand project openen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Voorkeuren...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Over %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Informatie over het programma tonen</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Documentatie...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentatie</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Tutorials...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutorials</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Licentieovereenkomsten...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Licentieovereenkomsten</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Dankbetuigingen...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Dankbetuigingen</translation>
    </message>
    <message>
        <source>Send feedback...</source>
        <translation>Feedback verzenden...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Feedback, functieverzoeken en foutrapporten verzenden</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short toolbar label of &quot;Send feedback...&quot; (noun).</extracomment>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Op updates controleren...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Op updates controleren</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Menu entry: ends the program (verb). The status tip&apos;s %1 is the application&apos;s name.</extracomment>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 afsluiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Recent geopend</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>untitled document</source>
        <extracomment>Window menu entry of a window whose document has no file name yet.</extracomment>
        <translation>naamloos document</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Opening tutorials failed</source>
        <translation>Openen van tutorials mislukt</translation>
    </message>
    <message>
        <source>No address is configured for the tutorials.</source>
        <translation>Er is geen adres ingesteld voor de tutorials.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>Naam van de bit</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button under a column of bits: sets every bit.</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button under a column of bits: clears every bit.</extracomment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button under a column of bits: inverts every bit (short for &quot;Invert&quot;).</extracomment>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <extracomment>Caption of the row with each column&apos;s value as a hexadecimal number.</extracomment>
        <translation>waarde (hex)</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>Waarde mag niet leeg zijn</translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Bestandskiezer openen</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>Waarde moet een decimaal getal zijn</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>Alle bekende typen (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Bestandskiezer openen</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert to framework</source>
        <translation>Omzetten naar framework</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Omzetten naar framework:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Grey text inside the empty field that filters the list of frameworks.</extracomment>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Projectinstellingen bijwerken naar aanbevolen waarden</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Omzetten</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Eigen gegevensformaat maken...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a section in the list of frameworks.</extracomment>
        <translation>populair</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>algemeen</translation>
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
        <translation>Negeren in project</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>Altijd negeren</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Later herinneren</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Niet meer tonen</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Geen geldige hexadecimale waarde. Toegestane tekens zijn 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the required number of characters, %2 the number typed.</extracomment>
        <translation>De waarde moet uit %1 hextekens bestaan (nu: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of characters, %2 the number typed.</extracomment>
        <translation>Minimale lengte: %1 hextekens (nu: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the greatest number of characters, %2 the number typed.</extracomment>
        <translation>Maximale lengte: %1 hextekens (nu: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>Waarde moet een geheel getal zijn</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s title before the dialog is shown.</extracomment>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s message before the dialog is shown.</extracomment>
        <translation>Er is iets gebeurd:</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>Project op&amp;slaan</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Het project op schijf opslaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan a&amp;ls...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Het project onder een nieuwe naam opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu entry: closes the project&apos;s window (verb).</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Project sluiten</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Project opslaan</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>Het document is gewijzigd.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Wil je je wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Recent geopend</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>verzameling voorinstellingen van type &apos;%1&apos; bestaat niet</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Bestandskiezer openen</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>Grootte moet een positief geheel getal zijn</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>Waarde moet een positief geheel getal zijn</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>Negeren in bestand</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>Altijd negeren</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta could not be decompressed</source>
        <translation>byte-delta kon niet worden gedecomprimeerd</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>eigenschap &apos;%1&apos; bestaat al in voorinstelling &apos;%2&apos;</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>eigenschap &apos;%1&apos; bestaat niet in voorinstelling &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>meerdere waarden</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>Onbekend type voorinstelling &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>Kan lijst &apos;%1&apos; niet uit XML lezen!
(%2)</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Onbekend lijstelement &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>Ongeldig geheel getal &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>Ongeldig niet-negatief geheel getal &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>Ongeldig getal &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>Ongeldig geheel getal &apos;%1&apos; in lijst met gehele getallen</translation>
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
        <translation>voorinstelling van eigenschap &apos;%1&apos; niet gevonden in &apos;%2&apos;</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>kan naamloze voorinstelling van eigenschap niet toevoegen aan verzameling &apos;%1&apos;</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>voorinstelling van eigenschap &apos;%1&apos; bestaat al in &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>referentie-eigenschap mag niet op NULL worden gezet</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>kan type &apos;%1&apos; niet toewijzen aan referentie-eigenschap van type &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyStructFactory</name>
    <message>
        <source>PropertyStruct may not contain a preset property</source>
        <translation>PropertyStruct mag geen voorinstellingseigenschap bevatten</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Map</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Snelkoppeling</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>verzameling voorinstellingen van type &apos;%1&apos; bestaat al</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>elementen zijn meer dan %1 niveaus diep genest</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: no serializer for its bytes</source>
        <translation>kan eigenschap &apos;%1&apos; niet opslaan: geen serializer voor de bytes ervan</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its list holds the negative number %2</source>
        <translation>kan eigenschap &apos;%1&apos; niet opslaan: de lijst ervan bevat het negatieve getal %2</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>element op index %1 in lijst (verwachte itemtag &apos;%2&apos;) heeft verkeerd type</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>kan eigenschap niet aan lijst toevoegen (verwachte itemtag &apos;%1&apos;): verkeerd type</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>niet-gedefinieerde eigenschap &apos;%1&apos; opgevraagd</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>opgevraagde eigenschap &apos;%1&apos; heeft verkeerd type</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>eigenschap &apos;%1&apos; bestaat al in struct &apos;%2&apos;</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>dubbele sleutel &apos;%1&apos;</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>ongeldig getal &apos;%1&apos;</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>ongeldige booleaanse waarde &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>onbekend type voorinstelling &apos;%1&apos;</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>negatieve id &apos;%1&apos; in lijst met gehele getallen</translation>
    </message>
    <message>
        <source>cannot create a list item of type &apos;%1&apos;</source>
        <translation>kan geen lijstitem van type &apos;%1&apos; maken</translation>
    </message>
    <message>
        <source>project file error: the text is %1 bytes long; texts of 2 GiB or more cannot be read</source>
        <translation>fout in projectbestand: de tekst is %1 bytes lang; teksten van 2 GiB of meer kunnen niet worden gelezen</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>headerveld &apos;%1&apos; is leeg</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>headerveld &apos;%1&apos; is geen getal</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>headerveld &apos;%1&apos; valt buiten het bereik</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>headerveld &apos;%1&apos; moet minimaal 1 zijn</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>fout in projectbestand: %1 (bij %2)</translation>
    </message>
    <message>
        <source>the root of a text property file must be a struct</source>
        <translation>de root van een tekstbestand met eigenschappen moet een struct zijn</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its value %2 is not a finite number</source>
        <translation>kan eigenschap &apos;%1&apos; niet opslaan: de waarde %2 is geen eindig getal</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>eigenschappeneditor: typeconflict bij meervoudige selectie</translation>
    </message>
    <message>
        <source>a single value</source>
        <translation>een enkele waarde</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>een object</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>een lijst</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>een vlag</translation>
    </message>
    <message>
        <source>unexpected end of file inside an object</source>
        <translation>onverwacht einde van bestand binnen een object</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <extracomment>%1 and %2 are kinds of entries: &quot;an object&quot;, &quot;a list&quot;, &quot;a single value&quot; or &quot;a flag&quot;.</extracomment>
        <translation>verwacht: %1, gevonden: %2</translation>
    </message>
    <message>
        <source>expected a name</source>
        <translation>naam verwacht</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>waarde verwacht</translation>
    </message>
    <message>
        <source>unterminated quoted string</source>
        <translation>niet-afgesloten tekenreeks tussen aanhalingstekens</translation>
    </message>
    <message>
        <source>unknown escape sequence</source>
        <translation>onbekende escapereeks</translation>
    </message>
    <message>
        <source>the header has not been read</source>
        <translation>de header is nog niet gelezen</translation>
    </message>
    <message>
        <source>unexpected end of file inside a list</source>
        <translation>onverwacht einde van bestand binnen een lijst</translation>
    </message>
    <message>
        <source>unexpected content after the root object</source>
        <translation>onverwachte inhoud na het hoofdobject</translation>
    </message>
    <message>
        <source>maximum nesting depth exceeded</source>
        <translation>maximale nestingsdiepte overschreden</translation>
    </message>
    <message>
        <source>unbalanced or truncated braces</source>
        <translation>onevenwichtige of afgebroken haakjes</translation>
    </message>
    <message>
        <source>malformed header: signature token must be &apos;!ptf-&lt;format&gt;&apos;</source>
        <translation>ongeldige header: de handtekening moet &apos;!ptf-&lt;format&gt;&apos; zijn</translation>
    </message>
    <message>
        <source>file uses a newer, unknown text format</source>
        <translation>bestand gebruikt een nieuwere, onbekende tekstindeling</translation>
    </message>
    <message>
        <source>malformed header metadata (expected key=value)</source>
        <translation>ongeldige headermetadata (sleutel=waarde verwacht)</translation>
    </message>
    <message>
        <source>header is missing the schema field</source>
        <translation>in de header ontbreekt het veld &apos;schema&apos;</translation>
    </message>
</context>
<context>
    <name>RedirectGuard</name>
    <message>
        <source>The server redirected the request too often.</source>
        <translation>De server heeft het verzoek te vaak omgeleid.</translation>
    </message>
    <message>
        <source>The server redirected the request to an address that is not allowed.</source>
        <translation>De server heeft het verzoek omgeleid naar een adres dat niet is toegestaan.</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Controleren op updates mislukt</translation>
    </message>
    <message>
        <source>No address is configured for the update check.</source>
        <translation>Er is geen adres ingesteld voor het controleren op updates.</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Kan de appcast-feed niet lezen. (Geen XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Kan de appcast-feed niet lezen. (Geen RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Kan de appcast-feed niet lezen. (Geen kanaal gevonden)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Geen nieuwe updates beschikbaar</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>Er zijn geen nieuwe updates beschikbaar voor %1</translation>
    </message>
</context>
<context>
    <name>WebServiceEntries</name>
    <message>
        <source>Not available: no web address is configured for this copy of the program.</source>
        <extracomment>Tooltip and status tip of a disabled Help menu entry (tutorials, feedback, update check, documentation) in a copy of the program that has no web address for it.</extracomment>
        <translation>Niet beschikbaar: voor deze kopie van het programma is geen webadres ingesteld.</translation>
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
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>Zoomen op 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Passend zoomen</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Automatisch zoomen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading of the zoom keys in the zoom tooltip (noun).</extracomment>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl +&quot;: zooms in.</extracomment>
        <translation>inzoomen</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl -&quot;: zooms out.</extracomment>
        <translation>uitzoomen</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl 0&quot;: zooms so that the whole design fits the view.</extracomment>
        <translation>passend</translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>Zoom tooltip: turning the mouse wheel, after &quot;Alt+&quot;.</extracomment>
        <translation>Scrollen</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom tooltip, beside &quot;Alt+Scroll&quot;: zooms smoothly rather than in steps.</extracomment>
        <translation>traploos</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading of the keys that move the view in the zoom tooltip (noun).</extracomment>
        <translation>Verschuiven</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>Zoom tooltip: the space bar, held while dragging.</extracomment>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Zoom tooltip: dragging with the mouse, after &quot;Space +&quot;.</extracomment>
        <translation>Slepen</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom tooltip, beside &quot;Space + Drag&quot;: moves the view.</extracomment>
        <translation>weergave verschuiven</translation>
    </message>
</context>
</TS>
