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
        <source>Quillory Organizer contains code licensed from others.</source>
        <translation>Quillory Organizer contient du code utilisé sous licence de tiers.</translation>
    </message>
    <message>
        <source>under the GNU Lesser General Public License 3</source>
        <extracomment>Follows a product's name in the list of credits; the licence's name stays in English.</extracomment>
        <translation>sous licence GNU Lesser General Public License 3</translation>
    </message>
    <message>
        <source>(development only)</source>
        <extracomment>Follows a product's name in the list of credits: it is used only to build the program, and is not part of it.</extracomment>
        <translation>(développement uniquement)</translation>
    </message>
    <message>
        <source>under the Apache License 2.0</source>
        <extracomment>Follows a product's name in the list of credits; the licence's name stays in English.</extracomment>
        <translation>sous licence Apache License 2.0</translation>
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
        <source>Managing director:</source>
        <extracomment>Caption in the maker's imprint: the company's managing director.</extracomment>
        <translation>Directeur général :</translation>
    </message>
    <message>
        <source>Postal address:</source>
        <extracomment>Caption in the maker's imprint.</extracomment>
        <translation>Adresse postale :</translation>
    </message>
    <message>
        <source>Commercial register:</source>
        <extracomment>Caption in the maker's imprint: the company's entry in the commercial register.</extracomment>
        <translation>Registre du commerce :</translation>
    </message>
    <message>
        <source>Support:</source>
        <extracomment>Caption in the maker's imprint, before the support e-mail address.</extracomment>
        <translation>Assistance :</translation>
    </message>
    <message>
        <source>Web:</source>
        <extracomment>Caption in the maker's imprint, before the web site's address.</extracomment>
        <translation>Site web :</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Window title of the About box; %1 is the application's name.</extracomment>
        <translation>À propos de %1</translation>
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
        <translation>La mise à jour vérifiée a été enregistrée sous %1. Rien n'a été installé.</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available.</source>
        <translation>La version %1 de %2 est disponible.</translation>
    </message>
    <message>
        <source>Release notes: %1</source>
        <translation>Notes de version : %1</translation>
    </message>
    <message>
        <source>Download: %1</source>
        <translation>Téléchargement : %1</translation>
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
        <translation>Aucun programme n'est configuré sur le bureau pour l'ouvrir. Il se trouve ici :

%1</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory '%1'</source>
        <translation>Analyse du dossier « %1 »</translation>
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
        <extracomment>Window title; %1 is the application's name.</extracomment>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>The download address is not a web address.</source>
        <translation>L'adresse de téléchargement n'est pas une adresse web.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Échec de la vérification du téléchargement</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <extracomment>%1 is the support's e-mail address, or "our support" when none is configured.</extracomment>
        <translation>Veuillez réessayer plus tard. Si le problème persiste, contactez %1.</translation>
    </message>
    <message>
        <source>our support</source>
        <translation>notre assistance</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Échec de l'enregistrement de la mise à jour</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>Impossible d'écrire la mise à jour dans %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application's name.</extracomment>
        <translation>Rapport de plantage de %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>Rich text; %1 is the application's name. Keep the tags.</extracomment>
        <translation>&lt;b&gt;Désolé, %1 a planté !&lt;/b&gt;&lt;br&gt;&lt;br&gt;Veuillez décrire ce que vous faisiez juste avant le plantage. (facultatif)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Vous envoyez les informations suivantes :</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Qu'est-ce qui vous plaît, que pouvons-nous améliorer ?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Avis rapide</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Sujet :</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Votre question :</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href='%1'&gt;knowledge base&lt;/a&gt;?</source>
        <extracomment>Rich text; %1 is the knowledge base's web address. Keep the link tags.</extracomment>
        <translation>Avez-vous consulté notre &lt;a href='%1'&gt;base de connaissances&lt;/a&gt; ?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Question à l'assistance</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Quelle fonctionnalité aimeriez-vous voir ajoutée ou améliorée ?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Quelle importance cela a-t-il pour vous ?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>Choices of "How important is this to you?", from least to most important.</extracomment>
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
        <translation>Qu'attendiez-vous ? Que s'est-il passé à la place ?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Quelles étapes permettent de reproduire ce problème ?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>Il s'agit d'un bug critique</translation>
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
        <extracomment>Fills "our %2" in the consent note below the form; may become a link.</extracomment>
        <translation>politique de confidentialité</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us for the purpose of answering your request. The data travels over an encrypted connection and is processed according to our %2. You can withdraw this consent at any time for the future.</source>
        <extracomment>Rich text below the feedback form. %1 is empty or a list of further data sent, each item after ", "; %2 is "privacy policy", possibly a link. "Send" is the button's name.</extracomment>
        <translation>En cliquant sur « Envoyer », vous acceptez que les données saisies ci-dessus, y compris le nom et la version de l'application ainsi que le système d'exploitation%1, nous soient envoyées et soient conservées par nos soins afin de répondre à votre demande. Les données transitent par une connexion chiffrée et sont traitées conformément à notre %2. Vous pouvez retirer ce consentement à tout moment pour l'avenir.</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <extracomment>Label of the e-mail field; "&amp;" marks the access key.</extracomment>
        <translation>Votre &amp;adresse e-mail :</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it's fixed</source>
        <translation>Facultatif : pour vous prévenir quand le problème sera corrigé</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Obligatoire : nous répondons par e-mail</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Grey text inside the empty e-mail field.</extracomment>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Facultatif : pour que nous puissions vous poser d'autres questions</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Veuillez saisir une adresse e-mail valide :</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Veuillez saisir une adresse e-mail valide ou laisser le champ vide :</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Échec de l'envoi du message</translation>
    </message>
    <message>
        <source>No address is configured for sending messages.</source>
        <translation>Aucune adresse n'est configurée pour l'envoi des messages.</translation>
    </message>
    <message>
        <source>Messages are sent only over an encrypted connection (https). The configured address does not use one, so nothing was sent.</source>
        <translation>Les messages ne sont envoyés que par une connexion chiffrée (https). L'adresse configurée n'en utilise pas ; rien n'a donc été envoyé.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Merci ! Votre message a été envoyé.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <translation>Merci ! Votre message a été envoyé.

Les réponses seront adressées à : %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Message envoyé</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Envoi de l'avis</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Envoi de l'avis...</translation>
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
        <translation>Impossible d'écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>Impossible de charger %1 : %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Failed to create folder %1: %2</source>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Please report to &lt;a href="mailto:%1"&gt;%2&lt;/a&gt;</source>
        <translation>Veuillez le signaler à &lt;a href="mailto:%1"&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>Erreur non gérée interceptée :&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>Exception non gérée interceptée :&lt;br/&gt;%1&lt;br/&gt;</translation>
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
        <source>Show the application's About box</source>
        <translation>Afficher la boîte « À propos » de l'application</translation>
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
        <source>Send feedback ...</source>
        <translation>Envoyer un avis...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Envoyer un avis, des demandes de fonctionnalités, des rapports de bug</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short toolbar label of "Send feedback ..." (noun).</extracomment>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Menu entry: ends the program (verb). The status tip's %1 is the application's name.</extracomment>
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
        <translation>Échec de l'ouverture des tutoriels</translation>
    </message>
    <message>
        <source>No address is configured for the tutorials.</source>
        <translation>Aucune adresse n'est configurée pour les tutoriels.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit's name</source>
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
        <extracomment>Button under a column of bits: inverts every bit (short for "Invert").</extracomment>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <extracomment>Caption of the row with each column's value as a hexadecimal number.</extracomment>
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
        <translation>&lt;b&gt;Convertir vers un framework :&lt;/b&gt;</translation>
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
        <source>Don't show again</source>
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
        <translation>La valeur doit comporter %1 caractères hexadécimaux (actuellement : %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of characters, %2 the number typed.</extracomment>
        <translation>Longueur minimale : %1 caractères hexadécimaux (actuellement : %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the greatest number of characters, %2 the number typed.</extracomment>
        <translation>Longueur maximale : %1 caractères hexadécimaux (actuellement : %2)</translation>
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
        <extracomment>Stand-in of the form, replaced by the caller's title before the dialog is shown.</extracomment>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <extracomment>Stand-in of the form, replaced by the caller's message before the dialog is shown.</extracomment>
        <translation>Un événement s'est produit :</translation>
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
        <extracomment>Menu entry: closes the project's window (verb).</extracomment>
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
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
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
        <translation>x :</translation>
    </message>
    <message>
        <source>y:</source>
        <extracomment>Label of the vertical coordinate.</extracomment>
        <translation>y :</translation>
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
        <source>preset collection of type '%1' does not exist</source>
        <translation>la collection de préréglages de type « %1 » n'existe pas</translation>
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
        <translation>le delta d'octets n'a pas pu être décompressé</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property '%1' already exists in preset '%2'</source>
        <translation>la propriété « %1 » existe déjà dans le préréglage « %2 »</translation>
    </message>
    <message>
        <source>property '%1' does not exist in preset '%2'</source>
        <translation>la propriété « %1 » n'existe pas dans le préréglage « %2 »</translation>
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
        <source>Unknown preset type '%1'</source>
        <translation>Type de préréglage inconnu « %1 »</translation>
    </message>
    <message>
        <source>Failed to read list '%1' from XML!
(%2)</source>
        <translation>Impossible de lire la liste « %1 » depuis le XML !
(%2)</translation>
    </message>
    <message>
        <source>Unknown list element '%1'</source>
        <translation>Élément de liste inconnu « %1 »</translation>
    </message>
    <message>
        <source>Invalid integer '%1'</source>
        <translation>Entier non valide « %1 »</translation>
    </message>
    <message>
        <source>Invalid unsigned integer '%1'</source>
        <translation>Entier non signé non valide « %1 »</translation>
    </message>
    <message>
        <source>Invalid number '%1'</source>
        <translation>Nombre non valide « %1 »</translation>
    </message>
    <message>
        <source>Invalid integer '%1' in int list</source>
        <translation>Entier non valide « %1 » dans la liste d'entiers</translation>
    </message>
</context>
<context>
    <name>PropertyPointFEdit</name>
    <message>
        <source>x:</source>
        <extracomment>Label of the horizontal coordinate.</extracomment>
        <translation>x :</translation>
    </message>
    <message>
        <source>y:</source>
        <extracomment>Label of the vertical coordinate.</extracomment>
        <translation>y :</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>property preset '%1' not found in '%2'</source>
        <translation>préréglage de propriétés « %1 » introuvable dans « %2 »</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection '%1'</source>
        <translation>impossible d'ajouter un préréglage de propriétés sans nom à la collection « %1 »</translation>
    </message>
    <message>
        <source>property preset '%1' already exists in '%2'</source>
        <translation>le préréglage de propriétés « %1 » existe déjà dans « %2 »</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>une propriété de référence ne peut pas être définie à NULL</translation>
    </message>
    <message>
        <source>cannot assign type '%1' to reference property of type '%2'</source>
        <translation>impossible d'affecter le type « %1 » à une propriété de référence de type « %2 »</translation>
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
    <name>QObject</name>
    <message>
        <source>preset collection of type '%1' already exists</source>
        <translation>la collection de préréglages de type « %1 » existe déjà</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>les éléments sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>cannot save the property '%1': no serializer for its bytes</source>
        <translation>impossible d'enregistrer la propriété « %1 » : aucun sérialiseur pour ses octets</translation>
    </message>
    <message>
        <source>cannot save the property '%1': its list holds the negative number %2</source>
        <translation>impossible d'enregistrer la propriété « %1 » : sa liste contient le nombre négatif %2</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag '%2') has wrong type</source>
        <translation>l'élément à l'index %1 de la liste (balise d'élément attendue « %2 ») est d'un type incorrect</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag '%1'): wrong type</source>
        <translation>impossible d'ajouter la propriété à la liste (balise d'élément attendue « %1 ») : type incorrect</translation>
    </message>
    <message>
        <source>requested undefined property '%1'</source>
        <translation>propriété non définie demandée : « %1 »</translation>
    </message>
    <message>
        <source>requested property '%1' has wrong type</source>
        <translation>la propriété demandée « %1 » est d'un type incorrect</translation>
    </message>
    <message>
        <source>property '%1' already exists in struct '%2'</source>
        <translation>la propriété « %1 » existe déjà dans la structure « %2 »</translation>
    </message>
    <message>
        <source>duplicate key '%1'</source>
        <translation>clé en double « %1 »</translation>
    </message>
    <message>
        <source>malformed number '%1'</source>
        <translation>nombre mal formé « %1 »</translation>
    </message>
    <message>
        <source>malformed boolean '%1'</source>
        <translation>booléen mal formé « %1 »</translation>
    </message>
    <message>
        <source>unknown preset type '%1'</source>
        <translation>type de préréglage inconnu « %1 »</translation>
    </message>
    <message>
        <source>negative id '%1' in int list</source>
        <translation>identifiant négatif « %1 » dans la liste d'entiers</translation>
    </message>
    <message>
        <source>cannot create a list item of type '%1'</source>
        <translation>impossible de créer un élément de liste de type « %1 »</translation>
    </message>
    <message>
        <source>project file error: the text is %1 bytes long; texts of 2 GiB or more cannot be read</source>
        <translation>erreur de fichier de projet : le texte fait %1 octets ; les textes de 2 Gio ou plus ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>header field '%1' is empty</source>
        <translation>le champ d'en-tête « %1 » est vide</translation>
    </message>
    <message>
        <source>header field '%1' is not a number</source>
        <translation>le champ d'en-tête « %1 » n'est pas un nombre</translation>
    </message>
    <message>
        <source>header field '%1' is out of range</source>
        <translation>le champ d'en-tête « %1 » est hors limites</translation>
    </message>
    <message>
        <source>header field '%1' must be at least 1</source>
        <translation>le champ d'en-tête « %1 » doit valoir au moins 1</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>erreur de fichier de projet : %1 (à %2)</translation>
    </message>
    <message>
        <source>the root of a text property file must be a struct</source>
        <translation>la racine d'un fichier de propriétés texte doit être une structure</translation>
    </message>
    <message>
        <source>cannot save the property '%1': its value %2 is not a finite number</source>
        <translation>impossible d'enregistrer la propriété « %1 » : sa valeur %2 n'est pas un nombre fini</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection'</source>
        <translation>éditeur de propriétés : conflit de types dans la sélection multiple</translation>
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
        <translation>Aucune adresse n'est configurée pour la recherche de mises à jour.</translation>
    </message>
    <message>
        <source>Can't read app cast feed. (No XML)</source>
        <translation>Impossible de lire le flux de mises à jour. (Pas de XML)</translation>
    </message>
    <message>
        <source>Can't read app cast feed. (Not RSS)</source>
        <translation>Impossible de lire le flux de mises à jour. (Pas de RSS)</translation>
    </message>
    <message>
        <source>Can't read app cast feed. (No channel found)</source>
        <translation>Impossible de lire le flux de mises à jour. (Aucun canal trouvé)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Aucune nouvelle mise à jour disponible</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>Aucune nouvelle mise à jour n'est disponible pour %1</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>Zoom :</translation>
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
        <extracomment>Zoom tooltip, beside "Ctrl +": zooms in.</extracomment>
        <translation>avant</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom tooltip, beside "Ctrl -": zooms out.</extracomment>
        <translation>arrière</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom tooltip, beside "Ctrl 0": zooms so that the whole design fits the view.</extracomment>
        <translation>ajuster à la vue</translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>Zoom tooltip: turning the mouse wheel, after "Alt+".</extracomment>
        <translation>Molette</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom tooltip, beside "Alt+Scroll": zooms smoothly rather than in steps.</extracomment>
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
        <extracomment>Zoom tooltip: dragging with the mouse, after "Space +".</extracomment>
        <translation>Glisser</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom tooltip, beside "Space + Drag": moves the view.</extracomment>
        <translation>déplacer la vue</translation>
    </message>
</context>
</TS>