<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>See the acknowledgements document for the full licence texts.</source>
        <translation>Consulta il documento dei riconoscimenti per i testi completi delle licenze.</translation>
    </message>
    <message>
        <source>All trademarks are the property of their respective owners.</source>
        <translation>Tutti i marchi appartengono ai rispettivi proprietari.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Supporto: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Web: %1</translation>
    </message>
    <message>
        <source>%1 contains code licensed from others.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 contiene codice concesso in licenza da terzi.</translation>
    </message>
    <message>
        <source>%1, under the GNU Lesser General Public License, version 3</source>
        <translation>%1, con licenza GNU Lesser General Public License, versione 3</translation>
    </message>
    <message>
        <source>%1, under the ICU licence</source>
        <translation>%1, con licenza ICU</translation>
    </message>
    <message>
        <source>%1, under the zlib licence</source>
        <translation>%1, con licenza zlib</translation>
    </message>
    <message>
        <source>%1, under the BSD 3-clause licence</source>
        <translation>%1, con licenza BSD a 3 clausole</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Update downloaded</source>
        <translation>Aggiornamento scaricato</translation>
    </message>
    <message>
        <source>The verified update has been saved as %1. Nothing has been installed.</source>
        <translation>L&apos;aggiornamento verificato è stato salvato come %1. Non è stato installato nulla.</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available.</source>
        <translation>È disponibile la versione %1 di %2.</translation>
    </message>
    <message>
        <source>Release notes: %1</source>
        <translation>Note di rilascio: %1</translation>
    </message>
    <message>
        <source>Download: %1</source>
        <translation>Download: %1</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>È disponibile un aggiornamento</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Could not open</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it. It is here:

%1</source>
        <translation>Sul desktop non è configurato alcun programma per aprirlo. Si trova qui:

%1</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>Scansione della cartella «%1»</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading update</source>
        <translation>Download dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>ICON</source>
        <extracomment>Stand-in of the form, replaced by a picture before the dialog is shown.</extracomment>
        <translation>ICONA</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>ProgressLabel</source>
        <extracomment>Stand-in of the form, replaced by the downloaded and total size before it is shown.</extracomment>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download (verb).</extracomment>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>Download di %1</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>The download address is not a web address.</source>
        <translation>L&apos;indirizzo di download non è un indirizzo web.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Impossibile verificare il download</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address, or &quot;our support&quot; when none is configured.</extracomment>
        <translation>Riprova più tardi. Se il problema persiste, contatta %1.</translation>
    </message>
    <message>
        <source>our support</source>
        <translation>il nostro supporto</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Impossibile salvare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>Impossibile scrivere l&apos;aggiornamento in %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>Segnalazione arresti anomali di %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>Rich text; %1 is the application&apos;s name. Keep the tags.</extracomment>
        <translation>&lt;b&gt;Spiacenti, %1 si è arrestato in modo anomalo!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Descrivi cosa stavi facendo subito prima dell&apos;arresto. (facoltativo)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Stai inviando le seguenti informazioni:</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Cosa ti piace, cosa possiamo migliorare?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Feedback rapido</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Argomento:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>La tua domanda:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <extracomment>Rich text; %1 is the knowledge base&apos;s web address. Keep the link tags.</extracomment>
        <translation>Hai consultato la nostra &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Domanda al supporto</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Quale funzionalità vorresti vedere aggiunta o migliorata?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Quanto è importante per te?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>Choices of &quot;How important is this to you?&quot;, from least to most important.</extracomment>
        <translation>Sarebbe utile</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>Molto importante</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>Indispensabile</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Richiesta di funzionalità</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>Cosa ti aspettavi che succedesse? Cosa è successo invece?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Quali passaggi riproducono il problema?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>È un bug critico</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Segnalazione di bug</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message (verb).</extracomment>
        <translation>Invia</translation>
    </message>
    <message>
        <source>privacy policy</source>
        <extracomment>Fills &quot;our %2&quot; in the consent note below the form; may become a link.</extracomment>
        <translation>informativa sulla privacy</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us for the purpose of answering your request. The data travels over an encrypted connection and is processed according to our %2. You can withdraw this consent at any time for the future.</source>
        <extracomment>Rich text below the feedback form. %1 is empty or a list of further data sent, each item after &quot;, &quot;; %2 is &quot;privacy policy&quot;, possibly a link. &quot;Send&quot; is the button&apos;s name.</extracomment>
        <translation>Facendo clic su Invia accetti che i dati inseriti sopra, compresi il nome e la versione dell&apos;applicazione e il sistema operativo%1, vengano inviati a noi e da noi conservati allo scopo di rispondere alla tua richiesta. I dati viaggiano su una connessione cifrata e sono trattati secondo la nostra %2. Puoi revocare questo consenso in qualsiasi momento con effetto per il futuro.</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <extracomment>Label of the e-mail field; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>La tua &amp;email:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Facoltativo: così possiamo avvisarti quando è risolto</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Obbligatorio: rispondiamo via email</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Grey text inside the empty e-mail field.</extracomment>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Facoltativo: così possiamo farti altre domande</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Inserisci un indirizzo email valido:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Inserisci un indirizzo email valido o lascia vuoto il campo:</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Invio del messaggio non riuscito</translation>
    </message>
    <message>
        <source>No address is configured for sending messages.</source>
        <translation>Non è configurato alcun indirizzo per l&apos;invio dei messaggi.</translation>
    </message>
    <message>
        <source>Messages are sent only over an encrypted connection (https). The configured address does not use one, so nothing was sent.</source>
        <translation>I messaggi vengono inviati solo tramite una connessione cifrata (https). L&apos;indirizzo configurato non ne usa una, quindi non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Grazie! Il tuo messaggio è stato inviato.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <translation>Grazie! Il tuo messaggio è stato inviato.

Le risposte arriveranno a: %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Messaggio inviato</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Invio del feedback</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Invio del feedback...</translation>
    </message>
    <message>
        <source>This copy of the program has no address to send messages to: what you write here cannot be sent.</source>
        <extracomment>Shown at the top of the feedback dialog, before the user writes anything.</extracomment>
        <translation>Questa copia del programma non ha alcun indirizzo a cui inviare messaggi: ciò che scrivi qui non può essere inviato.</translation>
    </message>
</context>
<context>
    <name>FilePathDialogs</name>
    <message>
        <source>All supported files (%1)</source>
        <translation>Tutti i file supportati (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>Impossibile caricare %1: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Failed to create folder %1: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>Fi&amp;nestra</translation>
    </message>
    <message>
        <source>Please report to &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Segnalalo a &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>Errore non gestito:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>Eccezione non gestita:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Eccezione critica</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>Eccezione non gestita di tipo sconosciuto.</translation>
    </message>
    <message>
        <source>Please report this to %1.</source>
        <translation>Segnalalo a %1.</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nuovo progetto</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Crea un nuovo progetto</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>&amp;Apri progetto...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Apri un progetto esistente</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Informazioni su %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostra le informazioni sull&apos;applicazione</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Documentazione...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentazione</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Tutorial...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Contratti di licenza...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Contratti di licenza</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Riconoscimenti...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Send feedback...</source>
        <translation>Invia feedback...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Invia feedback, richieste di funzionalità, segnalazioni di bug</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short toolbar label of &quot;Send feedback...&quot; (noun).</extracomment>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Controlla aggiornamenti...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Menu entry: ends the program (verb). The status tip&apos;s %1 is the application&apos;s name.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Esci da %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Apri recenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>untitled document</source>
        <extracomment>Window menu entry of a window whose document has no file name yet.</extracomment>
        <translation>documento senza titolo</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Opening tutorials failed</source>
        <translation>Impossibile aprire i tutorial</translation>
    </message>
    <message>
        <source>No address is configured for the tutorials.</source>
        <translation>Non è configurato alcun indirizzo per i tutorial.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>Nome del bit</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button under a column of bits: sets every bit.</extracomment>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button under a column of bits: clears every bit.</extracomment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button under a column of bits: inverts every bit (short for &quot;Invert&quot;).</extracomment>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <extracomment>Caption of the row with each column&apos;s value as a hexadecimal number.</extracomment>
        <translation>valore (esad.)</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>Il valore non può essere vuoto</translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Apri selettore file</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>Il valore deve essere un numero in virgola mobile</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>Tutti i tipi noti (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Apri selettore file</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert to framework</source>
        <translation>Converti in framework</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Converti in framework:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Grey text inside the empty field that filters the list of frameworks.</extracomment>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Aggiorna le impostazioni del progetto ai valori consigliati</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Crea un formato dati personalizzato...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a section in the list of frameworks.</extracomment>
        <translation>popolari</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>generici</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a section in the list of frameworks: every framework.</extracomment>
        <translation>tutti</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation>Ignora nel progetto</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>Ignora sempre</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Valore esadecimale non valido. I caratteri consentiti sono 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the required number of characters, %2 the number typed.</extracomment>
        <translation>Il valore deve essere composto da %1 caratteri esadecimali (attualmente: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of characters, %2 the number typed.</extracomment>
        <translation>Lunghezza minima: %1 caratteri esadecimali (attualmente: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the greatest number of characters, %2 the number typed.</extracomment>
        <translation>Lunghezza massima: %1 caratteri esadecimali (attualmente: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>Il valore deve essere un numero intero</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s title before the dialog is shown.</extracomment>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s message before the dialog is shown.</extracomment>
        <translation>È successo qualcosa:</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Salva progetto</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Salva il progetto su disco</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Salva il progetto con un nuovo nome</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu entry: closes the project&apos;s window (verb).</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Chiudi progetto</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>Il documento è stato modificato.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Apri recenti</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>la raccolta di preset di tipo «%1» non esiste</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Apri selettore file</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>La dimensione deve essere un numero intero positivo</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>Il valore deve essere un numero intero positivo</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>Ignora nel file</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>Ignora sempre</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta could not be decompressed</source>
        <translation>impossibile decomprimere il delta dei byte</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>la proprietà «%1» esiste già nel preset «%2»</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>la proprietà «%1» non esiste nel preset «%2»</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>valori multipli</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>Tipo di preset sconosciuto «%1»</translation>
    </message>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>Impossibile leggere l&apos;elenco «%1» dall&apos;XML!
(%2)</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Elemento di elenco sconosciuto «%1»</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>Numero intero non valido «%1»</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>Numero intero senza segno non valido «%1»</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>Numero non valido «%1»</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>Numero intero non valido «%1» nell&apos;elenco di interi</translation>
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
        <translation>preset di proprietà «%1» non trovato in «%2»</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>impossibile aggiungere un preset di proprietà senza nome alla raccolta «%1»</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>il preset di proprietà «%1» esiste già in «%2»</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>la proprietà di riferimento non può essere impostata a NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>impossibile assegnare il tipo «%1» a una proprietà di riferimento di tipo «%2»</translation>
    </message>
</context>
<context>
    <name>PropertyStructFactory</name>
    <message>
        <source>PropertyStruct may not contain a preset property</source>
        <translation>PropertyStruct non può contenere una proprietà preset</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>la raccolta di preset di tipo «%1» esiste già</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>gli elementi sono annidati per più di %1 livelli</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: no serializer for its bytes</source>
        <translation>impossibile salvare la proprietà «%1»: nessun serializzatore per i suoi byte</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its list holds the negative number %2</source>
        <translation>impossibile salvare la proprietà «%1»: il suo elenco contiene il numero negativo %2</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>l&apos;elemento all&apos;indice %1 dell&apos;elenco (tag elemento previsto «%2») ha un tipo errato</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>impossibile aggiungere la proprietà all&apos;elenco (tag elemento previsto «%1»): tipo errato</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>richiesta la proprietà non definita «%1»</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>la proprietà richiesta «%1» ha un tipo errato</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>la proprietà «%1» esiste già nella struttura «%2»</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>chiave duplicata «%1»</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>numero non valido «%1»</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>valore booleano non valido «%1»</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>tipo di preset sconosciuto «%1»</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>ID negativo «%1» nell&apos;elenco di interi</translation>
    </message>
    <message>
        <source>cannot create a list item of type &apos;%1&apos;</source>
        <translation>impossibile creare un elemento di elenco di tipo «%1»</translation>
    </message>
    <message>
        <source>project file error: the text is %1 bytes long; texts of 2 GiB or more cannot be read</source>
        <translation>errore del file di progetto: il testo è lungo %1 byte; i testi di 2 GiB o più non possono essere letti</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>il campo di intestazione «%1» è vuoto</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>il campo di intestazione «%1» non è un numero</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>il campo di intestazione «%1» è fuori intervallo</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>il campo di intestazione «%1» deve essere almeno 1</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>errore del file di progetto: %1 (in %2)</translation>
    </message>
    <message>
        <source>the root of a text property file must be a struct</source>
        <translation>la radice di un file di proprietà di testo deve essere una struttura</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its value %2 is not a finite number</source>
        <translation>impossibile salvare la proprietà «%1»: il suo valore %2 non è un numero finito</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>editor delle proprietà: conflitto di tipi nella selezione multipla</translation>
    </message>
    <message>
        <source>a single value</source>
        <translation>un valore singolo</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un oggetto</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>un elenco</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>un flag</translation>
    </message>
    <message>
        <source>unexpected end of file inside an object</source>
        <translation>fine del file inattesa all&apos;interno di un oggetto</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <extracomment>%1 and %2 are kinds of entries: &quot;an object&quot;, &quot;a list&quot;, &quot;a single value&quot; or &quot;a flag&quot;.</extracomment>
        <translation>previsto: %1, trovato: %2</translation>
    </message>
    <message>
        <source>expected a name</source>
        <translation>previsto un nome</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>previsto un valore</translation>
    </message>
    <message>
        <source>unterminated quoted string</source>
        <translation>stringa tra virgolette non terminata</translation>
    </message>
    <message>
        <source>unknown escape sequence</source>
        <translation>sequenza di escape sconosciuta</translation>
    </message>
    <message>
        <source>the header has not been read</source>
        <translation>l&apos;intestazione non è stata letta</translation>
    </message>
    <message>
        <source>unexpected end of file inside a list</source>
        <translation>fine del file inattesa all&apos;interno di un elenco</translation>
    </message>
    <message>
        <source>unexpected content after the root object</source>
        <translation>contenuto inatteso dopo l&apos;oggetto radice</translation>
    </message>
    <message>
        <source>maximum nesting depth exceeded</source>
        <translation>superata la profondità massima di annidamento</translation>
    </message>
    <message>
        <source>unbalanced or truncated braces</source>
        <translation>parentesi sbilanciate o troncate</translation>
    </message>
    <message>
        <source>malformed header: signature token must be &apos;!ptf-&lt;format&gt;&apos;</source>
        <translation>intestazione non valida: la firma deve essere «!ptf-&lt;format&gt;»</translation>
    </message>
    <message>
        <source>file uses a newer, unknown text format</source>
        <translation>il file usa un formato di testo più recente e sconosciuto</translation>
    </message>
    <message>
        <source>malformed header metadata (expected key=value)</source>
        <translation>metadati dell&apos;intestazione non validi (previsto chiave=valore)</translation>
    </message>
    <message>
        <source>header is missing the schema field</source>
        <translation>nell&apos;intestazione manca il campo «schema»</translation>
    </message>
</context>
<context>
    <name>RedirectGuard</name>
    <message>
        <source>The server redirected the request too often.</source>
        <translation>Il server ha reindirizzato la richiesta troppe volte.</translation>
    </message>
    <message>
        <source>The server redirected the request to an address that is not allowed.</source>
        <translation>Il server ha reindirizzato la richiesta a un indirizzo non consentito.</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Controllo aggiornamenti non riuscito</translation>
    </message>
    <message>
        <source>No address is configured for the update check.</source>
        <translation>Non è configurato alcun indirizzo per il controllo degli aggiornamenti.</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Impossibile leggere il feed degli aggiornamenti. (Non è XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Impossibile leggere il feed degli aggiornamenti. (Non è RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Impossibile leggere il feed degli aggiornamenti. (Nessun canale trovato)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Nessun nuovo aggiornamento disponibile</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>Non ci sono nuovi aggiornamenti disponibili per %1</translation>
    </message>
</context>
<context>
    <name>WebServiceEntries</name>
    <message>
        <source>Not available: no web address is configured for this copy of the program.</source>
        <extracomment>Tooltip and status tip of a disabled Help menu entry (tutorials, feedback, update check, documentation) in a copy of the program that has no web address for it.</extracomment>
        <translation>Non disponibile: per questa copia del programma non è configurato alcun indirizzo web.</translation>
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
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Adatta alla vista</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Zoom automatico</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading of the zoom keys in the zoom tooltip (noun).</extracomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl +&quot;: zooms in.</extracomment>
        <translation>ingrandisci</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl -&quot;: zooms out.</extracomment>
        <translation>riduci</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl 0&quot;: zooms so that the whole design fits the view.</extracomment>
        <translation>adatta</translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>Zoom tooltip: turning the mouse wheel, after &quot;Alt+&quot;.</extracomment>
        <translation>Rotellina</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom tooltip, beside &quot;Alt+Scroll&quot;: zooms smoothly rather than in steps.</extracomment>
        <translation>continuo</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading of the keys that move the view in the zoom tooltip (noun).</extracomment>
        <translation>Spostamento</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>Zoom tooltip: the space bar, held while dragging.</extracomment>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Zoom tooltip: dragging with the mouse, after &quot;Space +&quot;.</extracomment>
        <translation>Trascina</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom tooltip, beside &quot;Space + Drag&quot;: moves the view.</extracomment>
        <translation>sposta la vista</translation>
    </message>
</context>
</TS>
