<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>See the acknowledgements document for the full licence texts.</source>
        <translation>Consultez le document des remerciements pour le texte complet des licences.</translation>
    </message>
    <message>
        <source>All trademarks are the property of their respective owners.</source>
        <translation>Toutes les marques citées appartiennent à leurs propriétaires respectifs.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Assistance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Web&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 contains code licensed from others.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 contient du code utilisé sous licence de tiers.</translation>
    </message>
    <message>
        <source>%1, under the GNU Lesser General Public License, version 3</source>
        <translation>%1, sous la GNU Lesser General Public License, version 3</translation>
    </message>
    <message>
        <source>%1, under the ICU licence</source>
        <translation>%1, sous la licence ICU</translation>
    </message>
    <message>
        <source>%1, under the zlib licence</source>
        <translation>%1, sous la licence zlib</translation>
    </message>
    <message>
        <source>%1, under the BSD 3-clause licence</source>
        <translation>%1, sous la licence BSD à 3 clauses</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Update downloaded</source>
        <translation>Mise à jour téléchargée</translation>
    </message>
    <message>
        <source>The verified update has been saved as %1. Nothing has been installed.</source>
        <translation>La mise à jour vérifiée a été enregistrée sous %1. Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available.</source>
        <translation>La version %1 de %2 est disponible.</translation>
    </message>
    <message>
        <source>Release notes: %1</source>
        <translation>Notes de version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Download: %1</source>
        <translation>Téléchargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>Une mise à jour est disponible</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Could not open</source>
        <translation>Ouverture impossible</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it. It is here:

%1</source>
        <translation>Aucun programme n&apos;est configuré dans l&apos;environnement de bureau pour l&apos;ouvrir. Il se trouve ici&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>Analyse du dossier «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>ICON</source>
        <extracomment>Stand-in of the form, replaced by a picture before the dialog is shown.</extracomment>
        <translation>ICÔNE</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>ProgressLabel</source>
        <extracomment>Stand-in of the form, replaced by the downloaded and total size before it is shown.</extracomment>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download (verb).</extracomment>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>The download address is not a web address.</source>
        <translation>L&apos;adresse de téléchargement n&apos;est pas une adresse web.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Échec de la vérification du téléchargement</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address, or &quot;our support&quot; when none is configured.</extracomment>
        <translation>Veuillez réessayer plus tard. Si le problème persiste, contactez %1.</translation>
    </message>
    <message>
        <source>our support</source>
        <translation>notre assistance</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Échec de l&apos;enregistrement de la mise à jour</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>Impossible d&apos;écrire la mise à jour dans %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>Rapport de plantage de %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>Rich text; %1 is the application&apos;s name. Keep the tags.</extracomment>
        <translation>&lt;b&gt;Désolé, %1 a planté&#xa0;!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Veuillez décrire ce que vous faisiez juste avant le plantage. (facultatif)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Vous envoyez les informations suivantes&#xa0;:</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Qu&apos;est-ce qui vous plaît, que pouvons-nous améliorer&#xa0;?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Avis rapide</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Sujet&#xa0;:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Votre question&#xa0;:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <extracomment>Rich text; %1 is the knowledge base&apos;s web address. Keep the link tags.</extracomment>
        <translation>Avez-vous consulté notre &lt;a href=&apos;%1&apos;&gt;base de connaissances&lt;/a&gt;&#xa0;?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Question à l&apos;assistance</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Quelle fonctionnalité aimeriez-vous voir ajoutée ou améliorée&#xa0;?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Quelle importance cela a-t-il pour vous&#xa0;?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>Choices of &quot;How important is this to you?&quot;, from least to most important.</extracomment>
        <translation>Ce serait bien</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>Très important</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>Indispensable</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Demande de fonctionnalité</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>Qu&apos;attendiez-vous&#xa0;? Que s&apos;est-il passé à la place&#xa0;?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Quelles étapes permettent de reproduire ce problème&#xa0;?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>Il s&apos;agit d&apos;un bug critique</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Rapport de bug</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message (verb).</extracomment>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>privacy policy</source>
        <extracomment>Fills &quot;our %2&quot; in the consent note below the form; may become a link.</extracomment>
        <translation>politique de confidentialité</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us for the purpose of answering your request. The data travels over an encrypted connection and is processed according to our %2. You can withdraw this consent at any time for the future.</source>
        <extracomment>Rich text below the feedback form. %1 is empty or a list of further data sent, each item after &quot;, &quot;; %2 is &quot;privacy policy&quot;, possibly a link. &quot;Send&quot; is the button&apos;s name.</extracomment>
        <translation>En cliquant sur «&#xa0;Envoyer&#xa0;», vous acceptez que les données saisies ci-dessus, y compris le nom et la version de l&apos;application ainsi que le système d&apos;exploitation%1, nous soient envoyées et soient conservées par nos soins afin de répondre à votre demande. Les données transitent par une connexion chiffrée et sont traitées conformément à notre %2. Vous pouvez retirer ce consentement à tout moment pour l&apos;avenir.</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <extracomment>Label of the e-mail field; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>Votre &amp;adresse e-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Facultatif&#xa0;: pour vous prévenir de la correction</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Obligatoire&#xa0;: nous répondons par e-mail</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Grey text inside the empty e-mail field.</extracomment>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Facultatif&#xa0;: pour que nous puissions vous poser d&apos;autres questions</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Veuillez saisir une adresse e-mail valide&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Veuillez saisir une adresse e-mail valide ou laisser le champ vide&#xa0;:</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Échec de l&apos;envoi du message</translation>
    </message>
    <message>
        <source>No address is configured for sending messages.</source>
        <translation>Aucune adresse n&apos;est configurée pour l&apos;envoi des messages.</translation>
    </message>
    <message>
        <source>Messages are sent only over an encrypted connection (https). The configured address does not use one, so nothing was sent.</source>
        <translation>Les messages ne sont envoyés que par une connexion chiffrée (https). L&apos;adresse configurée n&apos;en utilise pas&#xa0;; rien n&apos;a donc été envoyé.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Merci&#xa0;! Votre message a été envoyé.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <translation>Merci&#xa0;! Votre message a été envoyé.

Les réponses seront adressées à&#xa0;: %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Message envoyé</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Envoi de l&apos;avis</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Envoi de l&apos;avis...</translation>
    </message>
    <message>
        <source>This copy of the program has no address to send messages to: what you write here cannot be sent.</source>
        <extracomment>Shown at the top of the feedback dialog, before the user writes anything.</extracomment>
        <translation>Cette copie du programme n&apos;a aucune adresse à laquelle envoyer des messages&#xa0;: ce que vous écrivez ici ne peut pas être envoyé.</translation>
    </message>
</context>
<context>
    <name>FilePathDialogs</name>
    <message>
        <source>All supported files (%1)</source>
        <translation>Tous les fichiers pris en charge (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>Impossible de charger %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to create folder %1: %2</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Please report to &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Veuillez le signaler à &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>Erreur non gérée interceptée&#xa0;:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>Exception non gérée interceptée&#xa0;:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Exception critique</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>Exception non gérée de type inconnu interceptée.</translation>
    </message>
    <message>
        <source>Please report this to %1.</source>
        <translation>Veuillez le signaler à %1.</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nouveau projet</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Créer un nouveau projet</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>&amp;Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Ouvrir un projet existant</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>À &amp;propos de %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Afficher la boîte «&#xa0;À propos&#xa0;» de l&apos;application</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Documentation...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Tutoriels...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutoriels</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Contrats de licence...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Contrats de licence</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Remerciements...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Send feedback...</source>
        <translation>Envoyer un avis...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Envoyer un avis, des demandes de fonctionnalités, des rapports de bug</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short toolbar label of &quot;Send feedback...&quot; (noun).</extracomment>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Menu entry: ends the program (verb). The status tip&apos;s %1 is the application&apos;s name.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>untitled document</source>
        <extracomment>Window menu entry of a window whose document has no file name yet.</extracomment>
        <translation>document sans titre</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Opening tutorials failed</source>
        <translation>Échec de l&apos;ouverture des tutoriels</translation>
    </message>
    <message>
        <source>No address is configured for the tutorials.</source>
        <translation>Aucune adresse n&apos;est configurée pour les tutoriels.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>Nom du bit</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button under a column of bits: sets every bit.</extracomment>
        <translation>Tous</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button under a column of bits: clears every bit.</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button under a column of bits: inverts every bit (short for &quot;Invert&quot;).</extracomment>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <extracomment>Caption of the row with each column&apos;s value as a hexadecimal number.</extracomment>
        <translation>valeur (hex)</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>La valeur ne doit pas être vide</translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Ouvrir le sélecteur de fichiers</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>La valeur doit être un nombre à virgule flottante</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>Tous les types connus (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Ouvrir le sélecteur de fichiers</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert to framework</source>
        <translation>Convertir vers un framework</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Convertir vers un framework&#xa0;:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Grey text inside the empty field that filters the list of frameworks.</extracomment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Mettre à jour les paramètres du projet avec les valeurs recommandées</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Créer votre propre format de données...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a section in the list of frameworks.</extracomment>
        <translation>populaires</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>génériques</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a section in the list of frameworks: every framework.</extracomment>
        <translation>tous</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation>Ignorer dans ce projet</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>Toujours ignorer</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Valeur hexadécimale non valide. Les caractères autorisés sont 0-9 et a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the required number of characters, %2 the number typed.</extracomment>
        <translation>La valeur doit comporter %1 caractères hexadécimaux (actuellement&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of characters, %2 the number typed.</extracomment>
        <translation>Longueur minimale&#xa0;: %1 caractères hexadécimaux (actuellement&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the greatest number of characters, %2 the number typed.</extracomment>
        <translation>Longueur maximale&#xa0;: %1 caractères hexadécimaux (actuellement&#xa0;: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>La valeur doit être un nombre entier</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s title before the dialog is shown.</extracomment>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s message before the dialog is shown.</extracomment>
        <translation>Un événement s&apos;est produit&#xa0;:</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Enregistrer le projet sur le disque</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Enregistrer le projet sous un nouveau nom</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu entry: closes the project&apos;s window (verb).</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Fermer le projet</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>Le document a été modifié.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
</context>
<context>
    <name>GPointEditWidget</name>
    <message>
        <source>x:</source>
        <extracomment>Label of the horizontal coordinate.</extracomment>
        <translation>x&#xa0;:</translation>
    </message>
    <message>
        <source>y:</source>
        <extracomment>Label of the vertical coordinate.</extracomment>
        <translation>y&#xa0;:</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>la collection de préréglages de type «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Ouvrir le sélecteur de fichiers</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>La taille doit être un nombre entier positif</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>La valeur doit être un nombre entier positif</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>Ignorer dans ce fichier</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>Toujours ignorer</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta could not be decompressed</source>
        <translation>le delta d&apos;octets n&apos;a pas pu être décompressé</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>la propriété «&#xa0;%1&#xa0;» existe déjà dans le préréglage «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>la propriété «&#xa0;%1&#xa0;» n&apos;existe pas dans le préréglage «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>valeurs multiples</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>Type de préréglage inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>Impossible de lire la liste «&#xa0;%1&#xa0;» depuis le XML&#xa0;!
(%2)</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Élément de liste inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>Entier non valide «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>Entier non signé non valide «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>Nombre non valide «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>Entier non valide «&#xa0;%1&#xa0;» dans la liste d&apos;entiers</translation>
    </message>
</context>
<context>
    <name>PropertyPointFEdit</name>
    <message>
        <source>x:</source>
        <extracomment>Label of the horizontal coordinate.</extracomment>
        <translation>x&#xa0;:</translation>
    </message>
    <message>
        <source>y:</source>
        <extracomment>Label of the vertical coordinate.</extracomment>
        <translation>y&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <translation>préréglage de propriétés «&#xa0;%1&#xa0;» introuvable dans «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>impossible d&apos;ajouter un préréglage de propriétés sans nom à la collection «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>le préréglage de propriétés «&#xa0;%1&#xa0;» existe déjà dans «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>une propriété de référence ne peut pas être définie à NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>impossible d&apos;affecter le type «&#xa0;%1&#xa0;» à une propriété de référence de type «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>PropertyStructFactory</name>
    <message>
        <source>PropertyStruct may not contain a preset property</source>
        <translation>une PropertyStruct ne peut pas contenir de propriété de préréglage</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>la collection de préréglages de type «&#xa0;%1&#xa0;» existe déjà</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>les éléments sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: no serializer for its bytes</source>
        <translation>impossible d&apos;enregistrer la propriété «&#xa0;%1&#xa0;»&#xa0;: aucun sérialiseur pour ses octets</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its list holds the negative number %2</source>
        <translation>impossible d&apos;enregistrer la propriété «&#xa0;%1&#xa0;»&#xa0;: sa liste contient le nombre négatif %2</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>l&apos;élément à l&apos;index %1 de la liste (balise d&apos;élément attendue «&#xa0;%2&#xa0;») est d&apos;un type incorrect</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>impossible d&apos;ajouter la propriété à la liste (balise d&apos;élément attendue «&#xa0;%1&#xa0;»)&#xa0;: type incorrect</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>propriété non définie demandée&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>la propriété demandée «&#xa0;%1&#xa0;» est d&apos;un type incorrect</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>la propriété «&#xa0;%1&#xa0;» existe déjà dans la structure «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>clé en double «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>nombre mal formé «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>booléen mal formé «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>type de préréglage inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>identifiant négatif «&#xa0;%1&#xa0;» dans la liste d&apos;entiers</translation>
    </message>
    <message>
        <source>cannot create a list item of type &apos;%1&apos;</source>
        <translation>impossible de créer un élément de liste de type «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>project file error: the text is %1 bytes long; texts of 2 GiB or more cannot be read</source>
        <translation>erreur de fichier de projet&#xa0;: le texte fait %1 octets&#xa0;; les textes de 2 Gio ou plus ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>le champ d&apos;en-tête «&#xa0;%1&#xa0;» est vide</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>le champ d&apos;en-tête «&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>le champ d&apos;en-tête «&#xa0;%1&#xa0;» est hors limites</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>le champ d&apos;en-tête «&#xa0;%1&#xa0;» doit valoir au moins 1</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>erreur de fichier de projet&#xa0;: %1 (à %2)</translation>
    </message>
    <message>
        <source>the root of a text property file must be a struct</source>
        <translation>la racine d&apos;un fichier de propriétés texte doit être une structure</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its value %2 is not a finite number</source>
        <translation>impossible d&apos;enregistrer la propriété «&#xa0;%1&#xa0;»&#xa0;: sa valeur %2 n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>éditeur de propriétés&#xa0;: conflit de types dans la sélection multiple</translation>
    </message>
    <message>
        <source>a single value</source>
        <translation>une valeur simple</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>un indicateur</translation>
    </message>
    <message>
        <source>unexpected end of file inside an object</source>
        <translation>fin de fichier inattendue dans un objet</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <extracomment>%1 and %2 are kinds of entries: &quot;an object&quot;, &quot;a list&quot;, &quot;a single value&quot; or &quot;a flag&quot;.</extracomment>
        <translation>attendu&#xa0;: %1, trouvé&#xa0;: %2</translation>
    </message>
    <message>
        <source>expected a name</source>
        <translation>nom attendu</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>valeur attendue</translation>
    </message>
    <message>
        <source>unterminated quoted string</source>
        <translation>chaîne entre guillemets non terminée</translation>
    </message>
    <message>
        <source>unknown escape sequence</source>
        <translation>séquence d&apos;échappement inconnue</translation>
    </message>
    <message>
        <source>the header has not been read</source>
        <translation>l&apos;en-tête n&apos;a pas été lu</translation>
    </message>
    <message>
        <source>unexpected end of file inside a list</source>
        <translation>fin de fichier inattendue dans une liste</translation>
    </message>
    <message>
        <source>unexpected content after the root object</source>
        <translation>contenu inattendu après l&apos;objet racine</translation>
    </message>
    <message>
        <source>maximum nesting depth exceeded</source>
        <translation>profondeur d&apos;imbrication maximale dépassée</translation>
    </message>
    <message>
        <source>unbalanced or truncated braces</source>
        <translation>accolades déséquilibrées ou tronquées</translation>
    </message>
    <message>
        <source>malformed header: signature token must be &apos;!ptf-&lt;format&gt;&apos;</source>
        <translation>en-tête mal formé&#xa0;: la signature doit être «&#xa0;!ptf-&lt;format&gt;&#xa0;»</translation>
    </message>
    <message>
        <source>file uses a newer, unknown text format</source>
        <translation>le fichier utilise un format texte plus récent et inconnu</translation>
    </message>
    <message>
        <source>malformed header metadata (expected key=value)</source>
        <translation>métadonnées d&apos;en-tête mal formées (clé=valeur attendu)</translation>
    </message>
    <message>
        <source>header is missing the schema field</source>
        <translation>il manque le champ «&#xa0;schema&#xa0;» dans l&apos;en-tête</translation>
    </message>
</context>
<context>
    <name>RedirectGuard</name>
    <message>
        <source>The server redirected the request too often.</source>
        <translation>Le serveur a redirigé la requête trop de fois.</translation>
    </message>
    <message>
        <source>The server redirected the request to an address that is not allowed.</source>
        <translation>Le serveur a redirigé la requête vers une adresse non autorisée.</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>No address is configured for the update check.</source>
        <translation>Aucune adresse n&apos;est configurée pour la recherche de mises à jour.</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Impossible de lire le flux de mises à jour. (Pas de XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Impossible de lire le flux de mises à jour. (Pas de RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Impossible de lire le flux de mises à jour. (Aucun canal trouvé)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Aucune nouvelle mise à jour disponible</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>Aucune nouvelle mise à jour n&apos;est disponible pour %1</translation>
    </message>
</context>
<context>
    <name>WebServiceEntries</name>
    <message>
        <source>Not available: no web address is configured for this copy of the program.</source>
        <extracomment>Tooltip and status tip of a disabled Help menu entry (tutorials, feedback, update check, documentation) in a copy of the program that has no web address for it.</extracomment>
        <translation>Indisponible&#xa0;: aucune adresse web n&apos;est configurée pour cette copie du programme.</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>Zoom&#xa0;:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Ajuster à la vue</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Zoom automatique</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading of the zoom keys in the zoom tooltip (noun).</extracomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl +&quot;: zooms in.</extracomment>
        <translation>avant</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl -&quot;: zooms out.</extracomment>
        <translation>arrière</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl 0&quot;: zooms so that the whole design fits the view.</extracomment>
        <translation>ajuster à la vue</translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>Zoom tooltip: turning the mouse wheel, after &quot;Alt+&quot;.</extracomment>
        <translation>Molette</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom tooltip, beside &quot;Alt+Scroll&quot;: zooms smoothly rather than in steps.</extracomment>
        <translation>continu</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading of the keys that move the view in the zoom tooltip (noun).</extracomment>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>Zoom tooltip: the space bar, held while dragging.</extracomment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Zoom tooltip: dragging with the mouse, after &quot;Space +&quot;.</extracomment>
        <translation>Glisser</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom tooltip, beside &quot;Space + Drag&quot;: moves the view.</extracomment>
        <translation>déplacer la vue</translation>
    </message>
</context>
</TS>
