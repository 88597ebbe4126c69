<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BackgroundImportHelpProvider</name>
    <message>
        <source>We&apos;re importing your designs — feel free to start browsing right away! Things may feel a little slow until everything is ready, and the size filters switch on once all files are imported. You can even close the app in the meantime; importing simply picks up again the next time you open it.</source>
        <translation>Nous importons vos motifs — vous pouvez commencer à les parcourir dès maintenant&#xa0;! L&apos;affichage peut être un peu lent tant que tout n&apos;est pas prêt, et les filtres de taille s&apos;activent une fois tous les fichiers importés. Vous pouvez même fermer l&apos;application entre-temps&#xa0;: l&apos;importation reprendra simplement à la prochaine ouverture.</translation>
    </message>
</context>
<context>
    <name>CatalogExportController</name>
    <message>
        <source>Nothing to export</source>
        <translation>Rien à exporter</translation>
    </message>
    <message>
        <source>The chosen set holds no designs. Choose other designs for the catalog.</source>
        <translation>L&apos;ensemble choisi ne contient aucun motif. Choisissez d&apos;autres motifs pour le catalogue.</translation>
    </message>
    <message>
        <source>No valid design to export</source>
        <translation>Aucun motif valide à exporter</translation>
    </message>
    <message>
        <source>Some designs could not be read</source>
        <translation>Certains motifs n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <extracomment>File type in the save dialog.</extracomment>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>Save Catalog as PDF</source>
        <translation>Enregistrer le catalogue en PDF</translation>
    </message>
    <message>
        <source>The catalog could not be drawn.</source>
        <translation>Le catalogue n&apos;a pas pu être généré.</translation>
    </message>
    <message>
        <source>Embroidery pattern catalog</source>
        <extracomment>The title stored in the PDF file, shown by PDF viewers.</extracomment>
        <translation>Catalogue de motifs de broderie</translation>
    </message>
    <message>
        <source>The catalog could not be saved.</source>
        <translation>Le catalogue n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The catalog could not be printed.</source>
        <extracomment>Followed by the printer&apos;s name.</extracomment>
        <translation>Le catalogue n&apos;a pas pu être imprimé.</translation>
    </message>
    <message numerus="yes">
        <source>None of the %Ln chosen designs could be read, so the catalog would be empty.</source>
        <translation>
            <numerusform>Le motif choisi n&apos;a pas pu être lu&#xa0;; le catalogue serait donc vide.</numerusform>
            <numerusform>Aucun des %Ln motifs choisis n&apos;a pu être lu&#xa0;; le catalogue serait donc vide.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %1 designs could not be read and are left out of the catalog.</source>
        <extracomment>%Ln is the number of designs left out, %1 the number of all chosen.</extracomment>
        <translation>
            <numerusform>%Ln motif sur %1 n&apos;a pas pu être lu et ne figure pas dans le catalogue.</numerusform>
            <numerusform>%Ln motifs sur %1 n&apos;ont pas pu être lus et ne figurent pas dans le catalogue.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogExportDialog</name>
    <message>
        <source>Export Catalog</source>
        <translation>Exporter le catalogue</translation>
    </message>
    <message>
        <source>Designs</source>
        <extracomment>Title of the box that chooses which designs go into the catalog (noun, plural).</extracomment>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>A4</source>
        <extracomment>Paper size (ISO A4).</extracomment>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <extracomment>Paper size (8.5 x 11 inches).</extracomment>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>Buttons (verbs): print the catalog, or save it as a PDF file.</extracomment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message numerus="yes">
        <source>All designs (%Ln)</source>
        <extracomment>The number in parentheses counts the designs of this choice.</extracomment>
        <translation>
            <numerusform>Tous les motifs (%Ln)</numerusform>
            <numerusform>Tous les motifs (%Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Currently visible designs (%Ln)</source>
        <extracomment>The designs that the filters leave in the grid; the number counts them.</extracomment>
        <translation>
            <numerusform>Motifs actuellement affichés (%Ln)</numerusform>
            <numerusform>Motifs actuellement affichés (%Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected designs (%Ln)</source>
        <translation>
            <numerusform>Motifs sélectionnés (%Ln)</numerusform>
            <numerusform>Motifs sélectionnés (%Ln)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogRenderer</name>
    <message>
        <source>Exporting embroidery pattern %1/%2...</source>
        <extracomment>Progress text: the number of the design being drawn and the number of all.</extracomment>
        <translation>Exportation du motif de broderie %1/%2...</translation>
    </message>
</context>
<context>
    <name>ColorsBox</name>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Nom de la couleur</translation>
    </message>
    <message>
        <source>Chart</source>
        <extracomment>Column header: the thread maker&apos;s colour chart of the colour.</extracomment>
        <translation>Nuancier</translation>
    </message>
    <message>
        <source>undefined</source>
        <extracomment>A thread without a colour name or chart in the design file.</extracomment>
        <translation>non défini</translation>
    </message>
</context>
<context>
    <name>DataModelReader</name>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid QuilloryOrganizer project file</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier de projet QuilloryOrganizer valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a &apos;%2&apos; file, not a QuilloryOrganizer project</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier «&#xa0;%2&#xa0;», pas un projet QuilloryOrganizer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses text schema %2; this build reads up to schema %3.</source>
        <translation>«&#xa0;%1&#xa0;» utilise le schéma de texte %2&#xa0;; cette version lit jusqu&apos;au schéma %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuilloryOrganizer project file</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier de projet QuilloryOrganizer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no valid format version</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas de version de format valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses project format %2; this build reads up to format %3.</source>
        <translation>«&#xa0;%1&#xa0;» utilise le format de projet %2&#xa0;; cette version lit jusqu&apos;au format %3.</translation>
    </message>
    <message>
        <source>XML parser error: %1</source>
        <translation>Erreur de l&apos;analyseur XML&#xa0;: %1</translation>
    </message>
    <message>
        <source>XML parser error: %1 (line %2)</source>
        <translation>Erreur de l&apos;analyseur XML&#xa0;: %1 (ligne %2)</translation>
    </message>
    <message>
        <source>This file cannot be loaded because it was created with a newer version of QuilloryOrganizer</source>
        <translation>Ce fichier ne peut pas être chargé, car il a été créé avec une version plus récente de QuilloryOrganizer</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Élément de liste inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%Ln designs selected</source>
        <extracomment>Greyed heading of the design menu when several designs are selected.</extracomment>
        <translation>
            <numerusform>%Ln motif sélectionné</numerusform>
            <numerusform>%Ln motifs sélectionnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln folders)</source>
        <extracomment>Design menu entry when the designs lie in several folders: %1 is the entry that shows them in the file manager, the count is how many folders will open.</extracomment>
        <translation>
            <numerusform>%1 (%Ln dossier)</numerusform>
            <numerusform>%1 (%Ln dossiers)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <extracomment>Design menu entry: opens the design file in the application the system associates with it.</extracomment>
        <translation>Ouvrir avec l&apos;application par défaut</translation>
    </message>
    <message>
        <source>Go to Folder</source>
        <translation>Aller au dossier</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>«&#xa0;%1&#xa0;» ne se trouve plus à cet emplacement.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln design(s) could not be opened.</source>
        <translation>
            <numerusform>%Ln motif n&apos;a pas pu être ouvert.</numerusform>
            <numerusform>%Ln motifs n&apos;ont pas pu être ouverts.</numerusform>
        </translation>
    </message>
    <message>
        <source>You do not have permission to read “%1”.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation de lire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No application is set up to open “%1”.</source>
        <translation>Aucune application n&apos;est configurée pour ouvrir «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The desktop refused to open “%1”.</source>
        <translation>L&apos;environnement de bureau a refusé d&apos;ouvrir «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Choose an application for embroidery files in your desktop&apos;s settings, then try again.</source>
        <translation>Choisissez une application pour les fichiers de broderie dans les paramètres de votre environnement de bureau, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>DirectoriesBox</name>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>No folders yet</source>
        <translation>Aucun dossier pour l&apos;instant</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
</context>
<context>
    <name>DirectoryModel</name>
    <message>
        <source>%1 [missing]</source>
        <extracomment>A watched folder that is not on disk; %1 is its name.</extracomment>
        <translation>%1 [manquant]</translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message>
        <source>Several folders are named &apos;%1&apos;</source>
        <translation>Plusieurs dossiers s&apos;appellent «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>To use it as the new location of the missing folder, select the missing folder in Folders and click &apos;Select New Location...&apos;</source>
        <extracomment>&apos;Folders&apos; is the title of the folder list in the left side bar and &apos;Select New Location...&apos; the button shown for a missing folder: use their translations.</extracomment>
        <translation>Pour l&apos;utiliser comme nouvel emplacement du dossier manquant, sélectionnez le dossier manquant dans «&#xa0;Dossiers&#xa0;» et cliquez sur «&#xa0;Choisir un nouvel emplacement...&#xa0;»</translation>
    </message>
    <message>
        <source>Add folder &apos;%1&apos; to your library?</source>
        <translation>Ajouter le dossier «&#xa0;%1&#xa0;» à votre bibliothèque&#xa0;?</translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation>Rien à ajouter</translation>
    </message>
    <message>
        <source>QuilloryOrganizer keeps your embroidery designs in order: drop design files or the folder containing them.</source>
        <translation>QuilloryOrganizer met de l&apos;ordre dans vos motifs de broderie&#xa0;: déposez des fichiers de motifs ou le dossier qui les contient.</translation>
    </message>
    <message>
        <source>Supported formats: %1</source>
        <translation>Formats pris en charge&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>It contains %Ln+ designs.</source>
        <extracomment>The count stopped early: the folder holds at least this many designs.</extracomment>
        <translation>
            <numerusform>Il contient au moins %Ln motif.</numerusform>
            <numerusform>Il contient au moins %Ln motifs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It contains %Ln designs.</source>
        <translation>
            <numerusform>Il contient %Ln motif.</numerusform>
            <numerusform>Il contient %Ln motifs.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message>
        <source>Add folders</source>
        <translation>Ajouter des dossiers</translation>
    </message>
    <message>
        <source>Add the folders containing the dropped designs to your library?</source>
        <translation>Ajouter à votre bibliothèque les dossiers qui contiennent les motifs déposés&#xa0;?</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button (verb): add the checked folders to the library.</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln+ designs)</source>
        <extracomment>%1 is a folder&apos;s name; the count stopped early, the folder holds at least this many.</extracomment>
        <translation>
            <numerusform>%1 (au moins %Ln motif)</numerusform>
            <numerusform>%1 (au moins %Ln motifs)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln designs)</source>
        <extracomment>%1 is a folder&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 (%Ln motif)</numerusform>
            <numerusform>%1 (%Ln motifs)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>%1 MB</source>
        <extracomment>The size of a USB drive; %1 is a whole number.</extracomment>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>No removable USB drive found</source>
        <translation>Aucune clé USB amovible trouvée</translation>
    </message>
    <message>
        <source>They may have been moved, renamed, deleted, or are on a drive that is not connected. Use Rescan to update your library.</source>
        <extracomment>&apos;Rescan&apos; is the entry of the File menu and the toolbar: use its translation.</extracomment>
        <translation>Ils ont peut-être été déplacés, renommés ou supprimés, ou se trouvent sur un disque qui n&apos;est pas connecté. Utilisez «&#xa0;Réanalyser&#xa0;» pour mettre à jour votre bibliothèque.</translation>
    </message>
    <message>
        <source>Each of them will be copied under a name of its own.</source>
        <translation>Chacun d&apos;eux sera copié sous un nom distinct.</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button (verb): copy the files to the chosen drive.</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Replace the files on the drive, or keep both under different names?</source>
        <translation>Remplacer les fichiers présents sur la clé USB, ou conserver les deux sous des noms différents&#xa0;?</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <extracomment>Button: keep the files on the drive and copy the new ones under other names.</extracomment>
        <translation>Conserver les deux</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button (verb): replace the files on the drive.</extracomment>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>The USB drive is full.</source>
        <translation>La clé USB est pleine.</translation>
    </message>
    <message>
        <source>%1 needed, %2 available.</source>
        <translation>Espace nécessaire&#xa0;: %1, disponible&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Copying file %1...</source>
        <extracomment>Progress text; %1 is a file name.</extracomment>
        <translation>Copie du fichier %1...</translation>
    </message>
    <message>
        <source>The file is no longer on your drive.</source>
        <translation>Le fichier ne se trouve plus sur votre disque.</translation>
    </message>
    <message>
        <source>Copying was cancelled.</source>
        <translation>La copie a été annulée.</translation>
    </message>
    <message>
        <source>Use Rescan to update your library.</source>
        <extracomment>&apos;Rescan&apos; is the entry of the File menu and the toolbar: use its translation.</extracomment>
        <translation>Utilisez «&#xa0;Réanalyser&#xa0;» pour mettre à jour votre bibliothèque.</translation>
    </message>
    <message>
        <source>The USB drive is no longer available.</source>
        <translation>La clé USB n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>Re-connect the drive and try again.</source>
        <translation>Reconnectez la clé USB et réessayez.</translation>
    </message>
    <message>
        <source>The USB drive is write-protected.</source>
        <translation>La clé USB est protégée en écriture.</translation>
    </message>
    <message>
        <source>Check the write-protection switch on the drive.</source>
        <translation>Vérifiez le commutateur de protection en écriture de la clé USB.</translation>
    </message>
    <message>
        <source>Not enough free space on the USB drive.</source>
        <translation>Espace libre insuffisant sur la clé USB.</translation>
    </message>
    <message>
        <source>%1 is blocking QuilloryOrganizer from writing to the USB drive.</source>
        <extracomment>%1 is &quot;your system&quot; (translated on its own), its first letter made upper case.</extracomment>
        <translation>%1 empêche QuilloryOrganizer d&apos;écrire sur la clé USB.</translation>
    </message>
    <message>
        <source>Check that the drive is mounted with write access for your user.</source>
        <translation>Vérifiez que la clé USB est montée avec un accès en écriture pour votre utilisateur.</translation>
    </message>
    <message>
        <source>The files could not be copied.</source>
        <translation>Les fichiers n&apos;ont pas pu être copiés.</translation>
    </message>
    <message>
        <source>Technical detail: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>Détail technique&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be copied.</source>
        <translation>
            <numerusform>%Ln fichier sera copié.</numerusform>
            <numerusform>%Ln fichiers seront copiés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>An entry of the USB drive list: %1 is the drive&apos;s name, %2 its size (&quot;512 MB&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>After a list of ten file names, one a line: the number of names left out.</extracomment>
        <translation>
            <numerusform>et %Ln autre</numerusform>
            <numerusform>et %Ln autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%Ln fichier ne se trouve plus sur votre disque.</numerusform>
            <numerusform>%Ln fichiers ne se trouvent plus sur votre disque.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %Ln file(s)?</source>
        <translation>
            <numerusform>Copier le fichier restant&#xa0;?</numerusform>
            <numerusform>Copier les %Ln fichiers restants&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file name(s) are used by more than one selected design.</source>
        <translation>
            <numerusform>%Ln nom de fichier est utilisé par plusieurs des motifs sélectionnés.</numerusform>
            <numerusform>%Ln noms de fichier sont utilisés par plusieurs des motifs sélectionnés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) already exist on the USB drive.</source>
        <translation>
            <numerusform>%Ln fichier existe déjà sur la clé USB.</numerusform>
            <numerusform>%Ln fichiers existent déjà sur la clé USB.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) were not copied.</source>
        <translation>
            <numerusform>%Ln fichier n&apos;a pas été copié.</numerusform>
            <numerusform>%Ln fichiers n&apos;ont pas été copiés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) were copied successfully.</source>
        <translation>
            <numerusform>%Ln fichier a été copié avec succès.</numerusform>
            <numerusform>%Ln fichiers ont été copiés avec succès.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A line of the list of files not copied: %1 is the file name, %2 the reason (from the system).</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln further file(s) were not copied.</source>
        <translation>
            <numerusform>%Ln autre fichier n&apos;a pas été copié.</numerusform>
            <numerusform>%Ln autres fichiers n&apos;ont pas été copiés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be copied.</source>
        <translation>
            <numerusform>%Ln fichier n&apos;a pas pu être copié.</numerusform>
            <numerusform>%Ln fichiers n&apos;ont pas pu être copiés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy embroidery files to USB</source>
        <translation>Copier des fichiers de broderie sur une clé USB</translation>
    </message>
    <message>
        <source>Select target:</source>
        <extracomment>Label of the list of USB drives.</extracomment>
        <translation>Destination&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>change notes</source>
        <translation>modifier les notes</translation>
    </message>
    <message>
        <source>update file tags</source>
        <translation>mettre à jour les étiquettes du fichier</translation>
    </message>
    <message>
        <source>add tag</source>
        <translation>ajouter une étiquette</translation>
    </message>
    <message>
        <source>remove tag</source>
        <translation>retirer l&apos;étiquette</translation>
    </message>
    <message>
        <source>mark as favorite</source>
        <translation>marquer comme favori</translation>
    </message>
    <message>
        <source>clear favorite flag</source>
        <translation>retirer des favoris</translation>
    </message>
</context>
<context>
    <name>FileSync</name>
    <message>
        <source>Importer error:</source>
        <translation>Erreur d&apos;importation&#xa0;:</translation>
    </message>
    <message>
        <source>Checking designs %1 of %2</source>
        <translation>Vérification des motifs&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Matching %1</source>
        <translation>Rapprochement de %1</translation>
    </message>
    <message>
        <source>Reconnecting %1</source>
        <translation>Reconnexion de %1</translation>
    </message>
    <message>
        <source>Aborting...</source>
        <extracomment>Progress text while a cancelled scan stops.</extracomment>
        <translation>Interruption...</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <extracomment>Progress text; %1 is a file name.</extracomment>
        <translation>Chargement de %1</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Size</source>
        <extracomment>Button that opens the filter by design size (width and height).</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Available once importing finishes</source>
        <translation>Disponible une fois l&apos;importation terminée</translation>
    </message>
</context>
<context>
    <name>FilterBarUI</name>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Filter:</source>
        <extracomment>Leading label of the filter bar above the design grid.</extracomment>
        <translation>Filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Type:</source>
        <extracomment>Label of the list of design file types (pes, dst, ...).</extracomment>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Text:</source>
        <extracomment>Label of the search field: designs whose name contains this text.</extracomment>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <source>Show only favorites</source>
        <extracomment>Tooltip of the star button of the filter bar; it can be switched on and off.</extracomment>
        <translation>Afficher uniquement les favoris</translation>
    </message>
    <message>
        <source>Refresh the designs shown</source>
        <extracomment>Tooltip of the filter bar&apos;s refresh button: the grid is filtered anew.</extracomment>
        <translation>Actualiser les motifs affichés</translation>
    </message>
</context>
<context>
    <name>FolderActionsMenu</name>
    <message>
        <source>Open in %1</source>
        <extracomment>Folder menu entry; %1 is &quot;file manager&quot;.</extracomment>
        <translation>Ouvrir dans le %1</translation>
    </message>
</context>
<context>
    <name>FolderHintImage</name>
    <message>
        <source>Documents</source>
        <comment>example parent folder in the first-start illustration</comment>
        <translation>Documents</translation>
    </message>
    <message>
        <source>My Embroidery Files</source>
        <comment>the folder the user should select, in the first-start illustration</comment>
        <translation>Mes fichiers de broderie</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>Animals</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>Select this folder</source>
        <comment>callout in the first-start illustration</comment>
        <translation>Sélectionnez ce dossier</translation>
    </message>
</context>
<context>
    <name>InstallationMigration</name>
    <message>
        <source>Your library stays in &quot;%1&quot;: it could not be moved to &quot;%2&quot;.</source>
        <translation>Votre bibliothèque reste dans «&#xa0;%1&#xa0;»&#xa0;: elle n&apos;a pas pu être déplacée vers «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>LibraryOperations</name>
    <message>
        <source>QuilloryOrganizer Backup files</source>
        <translation>Fichiers de sauvegarde QuilloryOrganizer</translation>
    </message>
    <message>
        <source>Select the folder with your embroidery files</source>
        <translation>Sélectionnez le dossier contenant vos fichiers de broderie</translation>
    </message>
    <message>
        <source>Subfolders cannot be removed</source>
        <translation>Les sous-dossiers ne peuvent pas être retirés</translation>
    </message>
    <message>
        <source>Select the top-level folder to remove it.</source>
        <translation>Sélectionnez le dossier de premier niveau pour le retirer.</translation>
    </message>
    <message>
        <source>Remove selected folder from list?</source>
        <extracomment>The folder stays on disk; only the library stops watching it.</extracomment>
        <translation>Retirer le dossier sélectionné de la liste&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Remove them from your QuilloryOrganizer library? This will also remove tags, notes, and favorites for these files.</source>
        <extracomment>Follows &quot;%Ln file(s) are no longer accessible.&quot;; one file is &quot;it&quot; and &quot;this file&quot;.</extracomment>
        <translation>
            <numerusform>Le retirer de votre bibliothèque QuilloryOrganizer&#xa0;? Les étiquettes, les notes et le favori de ce fichier seront également supprimés.</numerusform>
            <numerusform>Les retirer de votre bibliothèque QuilloryOrganizer&#xa0;? Les étiquettes, les notes et les favoris de ces fichiers seront également supprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select New Location</source>
        <translation>Choisir un nouvel emplacement</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your library</source>
        <translation>«&#xa0;%1&#xa0;» est déjà dans votre bibliothèque</translation>
    </message>
    <message>
        <source>Use &apos;%1&apos; as the new location of &apos;%2&apos;?</source>
        <extracomment>%1 is the folder just chosen, %2 the missing folder of the library.</extracomment>
        <translation>Utiliser «&#xa0;%1&#xa0;» comme nouvel emplacement de «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: take the chosen folder as the missing folder&apos;s new location.</extracomment>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Add as New Folder</source>
        <translation>Ajouter comme nouveau dossier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Créer une sauvegarde</translation>
    </message>
    <message>
        <source>Could not create backup file.</source>
        <translation>Impossible de créer le fichier de sauvegarde.</translation>
    </message>
    <message>
        <source>Save Library Backup</source>
        <translation>Enregistrer la sauvegarde de la bibliothèque</translation>
    </message>
    <message>
        <source>Could not write the backup to that location.</source>
        <translation>Impossible d&apos;écrire la sauvegarde à cet emplacement.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Restore backup?</source>
        <translation>Restaurer la sauvegarde&#xa0;?</translation>
    </message>
    <message>
        <source>This will replace your current configuration with the backup.</source>
        <translation>Votre configuration actuelle sera remplacée par la sauvegarde.</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Échec de la restauration</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%Ln fichier n&apos;est plus accessible.</numerusform>
            <numerusform>%Ln fichiers ne sont plus accessibles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln new design(s) will be added.</source>
        <translation>
            <numerusform>%Ln nouveau motif sera ajouté.</numerusform>
            <numerusform>%Ln nouveaux motifs seront ajoutés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln missing design(s) will be removed.</source>
        <translation>
            <numerusform>%Ln motif manquant sera retiré.</numerusform>
            <numerusform>%Ln motifs manquants seront retirés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>Below a list of folders that could not be read.</extracomment>
        <translation>
            <numerusform>et %Ln autre</numerusform>
            <numerusform>et %Ln autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s) could not be read.</source>
        <translation>
            <numerusform>%Ln dossier n&apos;a pas pu être lu.</numerusform>
            <numerusform>%Ln dossiers n&apos;ont pas pu être lus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designs in them are not in your library or were not brought up to date. Check that you are allowed to open these folders.</source>
        <translation>
            <numerusform>Les motifs qu&apos;il contient ne sont pas dans votre bibliothèque ou n&apos;ont pas été mis à jour. Vérifiez que vous êtes autorisé à ouvrir ce dossier.</numerusform>
            <numerusform>Les motifs qu&apos;ils contiennent ne sont pas dans votre bibliothèque ou n&apos;ont pas été mis à jour. Vérifiez que vous êtes autorisé à ouvrir ces dossiers.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocaleAwareFunctions</name>
    <message>
        <source>%1mm x %2mm</source>
        <extracomment>A design&apos;s width and height in millimetres, in the grid under the design&apos;s name, in the properties box and on the cards of the PDF catalog.</extracomment>
        <translation>%1 mm × %2 mm</translation>
    </message>
    <message>
        <source>%1&quot; x %2&quot;</source>
        <extracomment>A design&apos;s width and height in inches (one decimal, each followed by an inch mark), in the grid under the design&apos;s name and in the properties box.</extracomment>
        <translation>%1&quot; × %2&quot;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Failed to load configuration:</source>
        <extracomment>Followed by the reader&apos;s error and the path of the library file.</extracomment>
        <translation>Impossible de charger la configuration&#xa0;:</translation>
    </message>
    <message>
        <source>To start fresh, delete this file and restart the application.
This will remove your folder list, tags, and favorites.</source>
        <translation>Pour repartir de zéro, supprimez ce fichier et redémarrez l&apos;application.
Votre liste de dossiers, vos étiquettes et vos favoris seront supprimés.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Ajouter un dossier...</translation>
    </message>
    <message>
        <source>&amp;Remove folder</source>
        <extracomment>Menu entry and toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Retirer le dossier</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <extracomment>Toolbar button (text under the icon): keep it short.</extracomment>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Zoom out</source>
        <extracomment>Toolbar button (text under the icon): keep it short.</extracomment>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Copy to USB</source>
        <extracomment>Toolbar button (text under the icon) and menu entry: copies the selected design files to a USB stick.</extracomment>
        <translation>Copier sur clé USB</translation>
    </message>
    <message>
        <source>Re&amp;scan</source>
        <extracomment>Menu entry and toolbar button (text under the icon): looks for new, changed and missing designs in the library&apos;s folders.</extracomment>
        <translation>Réa&amp;nalyser</translation>
    </message>
    <message>
        <source>Re&amp;load all files</source>
        <translation>Rec&amp;harger tous les fichiers</translation>
    </message>
    <message>
        <source>Create &amp;Backup...</source>
        <translation>&amp;Créer une sauvegarde...</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup...</source>
        <translation>Res&amp;taurer une sauvegarde...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): saves the catalog of designs as a PDF.</extracomment>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Print catalog...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): prints the catalog of designs.</extracomment>
        <translation>Imprimer le catalogue...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The name of the window&apos;s toolbar.</extracomment>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library — will retry on the next change.</source>
        <extracomment>Status bar message; the library is saved again after the user&apos;s next change.</extracomment>
        <translation>Impossible d&apos;enregistrer votre bibliothèque — nouvel essai à la prochaine modification.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library</source>
        <translation>Impossible d&apos;enregistrer votre bibliothèque</translation>
    </message>
    <message>
        <source>Your library could not be saved.</source>
        <translation>Votre bibliothèque n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Retry</source>
        <extracomment>Button: try to save the library again.</extracomment>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Save a Backup…</source>
        <translation>Enregistrer une sauvegarde…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>No embroidery files selected!</source>
        <translation>Aucun fichier de broderie sélectionné&#xa0;!</translation>
    </message>
    <message>
        <source>Please select the files you want to copy to your USB drive.</source>
        <translation>Veuillez sélectionner les fichiers que vous souhaitez copier sur votre clé USB.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open your library</source>
        <translation>Impossible d&apos;ouvrir votre bibliothèque</translation>
    </message>
    <message>
        <source>Your library is kept in this folder, which cannot be opened:</source>
        <extracomment>Followed by the path of the folder and the system&apos;s reason.</extracomment>
        <translation>Votre bibliothèque se trouve dans ce dossier, qui ne peut pas être ouvert&#xa0;:</translation>
    </message>
    <message>
        <source>Connect the drive that holds it or make the folder accessible, then start the application again.</source>
        <translation>Connectez le disque qui le contient ou rendez le dossier accessible, puis relancez l&apos;application.</translation>
    </message>
    <message>
        <source>Solve the problem and try again, or save a backup of your library to another location.</source>
        <extracomment>Below the system&apos;s reason why the library could not be saved.</extracomment>
        <translation>Résolvez le problème et réessayez, ou enregistrez une sauvegarde de votre bibliothèque à un autre emplacement.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln change(s) to designs no longer in your library can no longer be undone.</source>
        <extracomment>Status bar note after designs left the library (a rescan removed files that are gone); their earlier changes left the Undo history with them.</extracomment>
        <translation>
            <numerusform>%Ln modification de motifs qui ne sont plus dans votre bibliothèque ne peut plus être annulée.</numerusform>
            <numerusform>%Ln modifications de motifs qui ne sont plus dans votre bibliothèque ne peuvent plus être annulées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>file manager</source>
        <extracomment>The desktop&apos;s program that shows folders and files; put into texts such as &quot;Open in %1&quot;.</extracomment>
        <translation>gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Menu entry and button: shows the selected files in the desktop&apos;s file manager.</extracomment>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Ctrl-click</source>
        <extracomment>The click that adds an item to a selection; put into &quot;%1 to combine tags&quot;.</extracomment>
        <translation>Ctrl+clic</translation>
    </message>
    <message>
        <source>your system</source>
        <extracomment>The system as a whole; the subject of sentences such as &quot;%1 is blocking QuilloryOrganizer from writing to the USB drive.&quot;, with its first letter made upper case there.</extracomment>
        <translation>votre système</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Our privacy policy explains how the data is used.</source>
        <translation>Notre politique de confidentialité explique comment les données sont utilisées.</translation>
    </message>
    <message>
        <source>Our &lt;a href=&quot;%1&quot;&gt;privacy policy&lt;/a&gt; explains how the data is used.</source>
        <translation>Notre &lt;a href=&quot;%1&quot;&gt;politique de confidentialité&lt;/a&gt; explique comment les données sont utilisées.</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Langue modifiée</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Veuillez redémarrer l&apos;application pour appliquer la nouvelle langue.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>use imperial units (inch)</source>
        <translation>utiliser les unités impériales (pouces)</translation>
    </message>
    <message>
        <source>Tags, notes and design previews are stored in this directory:</source>
        <translation>Les étiquettes, les notes et les aperçus des motifs sont enregistrés dans ce dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Open...</source>
        <extracomment>Button under the data folder&apos;s path: shows that folder in the file manager.</extracomment>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Tab title: the general settings.</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&lt;b&gt;QuilloryOrganizer updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mises à jour de QuilloryOrganizer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Inclure les versions bêta (toujours activé pour les versions bêta)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Help us improve QuilloryOrganizer&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enabling this option transmits the following data. No private or personal data is transferred.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Number of processor cores, memory, display size&lt;/li&gt;&lt;li&gt;Operating system (type, version)&lt;/li&gt;&lt;li&gt;Application version and timings&lt;/li&gt;&lt;li&gt;Anonymous usage events (screens, widgets)&lt;/li&gt;&lt;li&gt;Random user identifier: %1&lt;/li&gt;&lt;li&gt;Days since the application was installed&lt;/li&gt;&lt;li&gt;File information (format, number of stitches)&lt;/li&gt;&lt;li&gt;Do-not-track status&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <extracomment>Rich text. %1 is the random user identifier, %2 the closing sentence about the privacy policy (translated on its own).</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Aidez-nous à améliorer QuilloryOrganizer&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Si vous activez cette option, les données suivantes sont transmises. Aucune donnée privée ou personnelle n&apos;est transmise.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Nombre de cœurs du processeur, mémoire, taille de l&apos;écran&lt;/li&gt;&lt;li&gt;Système d&apos;exploitation (type, version)&lt;/li&gt;&lt;li&gt;Version de l&apos;application et temps d&apos;exécution&lt;/li&gt;&lt;li&gt;Événements d&apos;utilisation anonymes (écrans, éléments d&apos;interface)&lt;/li&gt;&lt;li&gt;Identifiant utilisateur aléatoire&#xa0;: %1&lt;/li&gt;&lt;li&gt;Nombre de jours depuis l&apos;installation de l&apos;application&lt;/li&gt;&lt;li&gt;Informations sur les fichiers (format, nombre de points)&lt;/li&gt;&lt;li&gt;État de l&apos;option «&#xa0;Do Not Track&#xa0;»&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Activer la collecte de données</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <extracomment>Tab title; &quot;&amp;&amp;&quot; shows as a single &quot;&amp;&quot;.</extracomment>
        <translation>Mises à jour et confidentialité</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the dialog.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PreviewPipelineWorker</name>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a design cannot be read: its name stands for a folder, a device or the like.</extracomment>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than any design file</source>
        <translation>plus grand que n&apos;importe quel fichier de broderie</translation>
    </message>
    <message>
        <source>reading it did not finish in time; its drive may be slow or unreachable</source>
        <translation>la lecture n&apos;a pas abouti à temps&#xa0;; son lecteur est peut-être lent ou inaccessible</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo and Redo are not available until this is done.</source>
        <extracomment>Shown in the progress sheet when Undo or Redo is pressed while an operation on the library (a scan, a restore...) runs.</extracomment>
        <translation>Annuler et Rétablir ne sont pas disponibles tant que cette opération n&apos;est pas terminée.</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>impossible d&apos;ajouter la propriété à la liste (balise d&apos;élément attendue «&#xa0;%1&#xa0;»)&#xa0;: type incorrect</translation>
    </message>
    <message>
        <source>new tag</source>
        <translation>nouvelle étiquette</translation>
    </message>
    <message>
        <source>remove tag</source>
        <translation>supprimer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Corrupt project: file references unknown thread id %1</source>
        <translation>Projet corrompu&#xa0;: le fichier fait référence à un identifiant de fil inconnu %1</translation>
    </message>
    <message>
        <source>Corrupt project: more than one record for the file %1</source>
        <translation>Projet corrompu&#xa0;: plusieurs enregistrements pour le fichier %1</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Preparing %1</source>
        <translation>Préparation de %1</translation>
    </message>
    <message>
        <source>Backup file is not a valid QuilloryOrganizer backup.</source>
        <translation>Le fichier de sauvegarde n&apos;est pas une sauvegarde QuilloryOrganizer valide.</translation>
    </message>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>This backup uses text schema %1; this build restores up to schema %2.</source>
        <translation>Cette sauvegarde utilise le schéma de texte %1&#xa0;; cette version restaure jusqu&apos;au schéma %2.</translation>
    </message>
    <message>
        <source>This backup uses project format %1; this build restores up to format %2.</source>
        <translation>Cette sauvegarde utilise le format de projet %1&#xa0;; cette version restaure jusqu&apos;au format %2.</translation>
    </message>
    <message>
        <source>Cannot read backup file.</source>
        <translation>Impossible de lire le fichier de sauvegarde.</translation>
    </message>
    <message>
        <source>Backup file does not contain project data.</source>
        <translation>Le fichier de sauvegarde ne contient pas de données de projet.</translation>
    </message>
    <message>
        <source>Cannot write project file.</source>
        <translation>Impossible d&apos;écrire le fichier de projet.</translation>
    </message>
    <message>
        <source>Cannot open the library folder %1: %2</source>
        <translation>Impossible d&apos;ouvrir le dossier de la bibliothèque %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The library&apos;s data is %1, more than the %2 a backup can hold.</source>
        <translation>Les données de la bibliothèque occupent %1, plus que les %2 qu&apos;une sauvegarde peut contenir.</translation>
    </message>
    <message>
        <source>Cannot build the backup archive.</source>
        <translation>Impossible de constituer l&apos;archive de sauvegarde.</translation>
    </message>
    <message>
        <source>The backup&apos;s library data is %1, more than the %2 a backup can hold.</source>
        <translation>Les données de bibliothèque de la sauvegarde occupent %1, plus que les %2 qu&apos;une sauvegarde peut contenir.</translation>
    </message>
    <message>
        <source>Cannot unpack the backup into the temporary folder %1: %2</source>
        <translation>Impossible de décompresser la sauvegarde dans le dossier temporaire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Backup file is damaged.</source>
        <extracomment>The backup archive was cut short (a copy or download that did not finish) or its contents are corrupted.</extracomment>
        <translation>Le fichier de sauvegarde est endommagé.</translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Caption of the design&apos;s file name (noun).</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Caption of the design&apos;s name as stored inside the design file.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Caption of the design&apos;s width and height.</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes&#xa0;:</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Étiquettes&#xa0;:</translation>
    </message>
    <message>
        <source>none selected</source>
        <extracomment>Shown in place of the file name when no design or several designs are selected.</extracomment>
        <translation>aucune sélection</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A caption of the Properties box followed by its colon; %1 is &quot;File&quot;, &quot;Name&quot;, ...</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln sélectionné</numerusform>
            <numerusform>%Ln sélectionnés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Flushing all settings</source>
        <translation>Effacement de tous les paramètres</translation>
    </message>
    <message>
        <source>any</source>
        <extracomment>First entry of the file-type and size lists: no limit, every value is shown.</extracomment>
        <translation>indifférent</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Unit symbol: inches.</extracomment>
        <translation>po</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>w</source>
        <extracomment>Size filter tooltip: one-letter abbreviation of &quot;width&quot;.</extracomment>
        <translation>l</translation>
    </message>
    <message>
        <source>h</source>
        <extracomment>Size filter tooltip: one-letter abbreviation of &quot;height&quot;.</extracomment>
        <translation>h</translation>
    </message>
    <message>
        <source>- show all files -</source>
        <extracomment>First row of the tag list: shows the designs whatever their tags.</extracomment>
        <translation>- afficher tous les fichiers -</translation>
    </message>
    <message>
        <source>&lt;enter tag name&gt;</source>
        <extracomment>Text of a new row in the tag list until the user types the tag&apos;s name.</extracomment>
        <translation>&lt;saisissez le nom de l&apos;étiquette&gt;</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Add the folder that contains your embroidery files</source>
        <translation>Ajoutez le dossier qui contient vos fichiers de broderie</translation>
    </message>
    <message>
        <source>QuilloryOrganizer finds all designs in that folder and in all its subfolders.</source>
        <translation>QuilloryOrganizer trouve tous les motifs de ce dossier et de tous ses sous-dossiers.</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Ajouter un dossier...</translation>
    </message>
    <message>
        <source>or drop files and folders here</source>
        <extracomment>Small line under the &quot;Add folder...&quot; button of the empty grid.</extracomment>
        <translation>ou déposez des fichiers et des dossiers ici</translation>
    </message>
    <message>
        <source>Select a folder to browse embroidery files</source>
        <translation>Sélectionnez un dossier pour parcourir les fichiers de broderie</translation>
    </message>
    <message>
        <source>Folder not available:</source>
        <extracomment>Title over the path of a watched folder that is not on disk; the path follows below.</extracomment>
        <translation>Dossier non disponible&#xa0;:</translation>
    </message>
    <message>
        <source>%1 blocks access to this folder. Allow it for QuilloryOrganizer in Privacy &amp; Security.</source>
        <extracomment>%1 is &quot;your system&quot;, with a capital first letter.</extracomment>
        <translation>%1 bloque l&apos;accès à ce dossier. Autorisez-le pour QuilloryOrganizer dans Confidentialité et sécurité.</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>Ouvrir les réglages de confidentialité</translation>
    </message>
    <message>
        <source>Select New Location...</source>
        <translation>Choisir un nouvel emplacement...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Retirer de la bibliothèque</translation>
    </message>
    <message>
        <source>This folder contains no embroidery files</source>
        <translation>Ce dossier ne contient aucun fichier de broderie</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln files are hidden by active filters</source>
        <translation>
            <numerusform>Le fichier est masqué par les filtres actifs</numerusform>
            <numerusform>Les %Ln fichiers sont tous masqués par les filtres actifs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more files hidden by active filters</source>
        <extracomment>One line in a strip below the last row of the design grid.</extracomment>
        <translation>
            <numerusform>%Ln autre fichier masqué par les filtres actifs</numerusform>
            <numerusform>%Ln autres fichiers masqués par les filtres actifs</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder could not be read:</source>
        <extracomment>Title over the path of a folder the program may not open; the path follows below.</extracomment>
        <translation>Impossible de lire ce dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Folders in it could not be read:</source>
        <extracomment>Title over the paths of subfolders the program may not open.</extracomment>
        <translation>Des dossiers qu&apos;il contient n&apos;ont pas pu être lus&#xa0;:</translation>
    </message>
</context>
<context>
    <name>QuilloryApplication</name>
    <message>
        <source>Reveal Diagnostic Log</source>
        <translation>Afficher le journal de diagnostic</translation>
    </message>
    <message>
        <source>Preview generation keeps crashing and has been paused.</source>
        <translation>La génération des aperçus plante à répétition et a été suspendue.</translation>
    </message>
    <message>
        <source>Preview generation stays paused for this session.</source>
        <translation>La génération des aperçus reste suspendue pour cette session.</translation>
    </message>
    <message>
        <source>Verification will be offered again on the next launch.</source>
        <translation>La vérification vous sera de nouveau proposée au prochain lancement.</translation>
    </message>
    <message>
        <source>Library not moved</source>
        <translation>Bibliothèque non déplacée</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Title of a message box (noun).</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the technical description of the error (usually English).</extracomment>
        <translation>Exception non gérée interceptée&#xa0;:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Please report this problem to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Veuillez signaler ce problème à &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>Exception non gérée de type inconnu interceptée.</translation>
    </message>
    <message>
        <source>Preview generation paused</source>
        <translation>Génération des aperçus suspendue</translation>
    </message>
    <message>
        <source>Please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address.</extracomment>
        <translation>Veuillez contacter %1.</translation>
    </message>
</context>
<context>
    <name>ReadFailureNote</name>
    <message>
        <source>Cannot be read: %1</source>
        <extracomment>Said of a design in its tile&apos;s tooltip, under the file name, and in the Properties box; %1 is the reason, often the system&apos;s own words (&quot;Permission denied&quot;).</extracomment>
        <translation>Lecture impossible&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>%1 is already running (process %2) but does not respond. End that process and start the program again.</source>
        <extracomment>Shown in a message box and written to the terminal. %1 is the program&apos;s name, %2 the number of its process.</extracomment>
        <translation>%1 est déjà en cours d&apos;exécution (processus %2) mais ne répond pas. Terminez ce processus, puis relancez le programme.</translation>
    </message>
</context>
<context>
    <name>SizeFilterPanel</name>
    <message>
        <source>Width (%1):</source>
        <extracomment>%1 is the unit symbol, &quot;mm&quot; or &quot;in&quot;.</extracomment>
        <translation>Largeur (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <extracomment>%1 is the unit symbol, &quot;mm&quot; or &quot;in&quot;.</extracomment>
        <translation>Hauteur (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>include rotated designs</source>
        <extracomment>Size filter: also count designs that fit when turned by 90 degrees.</extracomment>
        <translation>inclure les motifs pivotés</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Short label before the lower bound of the design size (minimum).</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>max</source>
        <extracomment>Short label before the upper bound of the design size (maximum).</extracomment>
        <translation>max</translation>
    </message>
</context>
<context>
    <name>SizeFilterRange</name>
    <message>
        <source>%1 ≤ %2 ≤ %3 %4</source>
        <extracomment>Size filter tooltip line: %1 is the lower bound, %2 the axis (&quot;w&quot; or &quot;h&quot;), %3 the upper bound, %4 the unit (&quot;mm&quot; or &quot;in&quot;).</extracomment>
        <translation>%1 ≤ %2 ≤ %3 %4</translation>
    </message>
    <message>
        <source>%1 ≥ %2 %3</source>
        <extracomment>Size filter tooltip line: %1 is the axis (&quot;w&quot; or &quot;h&quot;), %2 the lower bound, %3 the unit (&quot;mm&quot; or &quot;in&quot;).</extracomment>
        <translation>%1 ≥ %2 %3</translation>
    </message>
    <message>
        <source>%1 ≤ %2 %3</source>
        <extracomment>Size filter tooltip line: %1 is the axis (&quot;w&quot; or &quot;h&quot;), %2 the upper bound, %3 the unit (&quot;mm&quot; or &quot;in&quot;).</extracomment>
        <translation>%1 ≤ %2 %3</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Preparing…</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>Importing designs %1 of %2</source>
        <extracomment>Status bar, beside a small progress bar: %1 designs of %2 have their previews.</extracomment>
        <translation>Importation des motifs&#xa0;: %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TagLabel</name>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on all selected files.</source>
        <translation>L&apos;étiquette &lt;b&gt;%1&lt;/b&gt; est attribuée à tous les fichiers sélectionnés.</translation>
    </message>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on some of the selected files.</source>
        <translation>L&apos;étiquette &lt;b&gt;%1&lt;/b&gt; est attribuée à certains des fichiers sélectionnés.</translation>
    </message>
    <message>
        <source>Remove tag &lt;b&gt;%1&lt;/b&gt; from all selected files</source>
        <translation>Retirer l&apos;étiquette &lt;b&gt;%1&lt;/b&gt; de tous les fichiers sélectionnés</translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message>
        <source>- untagged files -</source>
        <extracomment>Second row of the tag list: shows the designs that have no tag.</extracomment>
        <translation>- fichiers sans étiquette -</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <extracomment>Context menu of a tag; %1 is the tag&apos;s name.</extracomment>
        <translation>Supprimer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos;</source>
        <extracomment>Context menu of a tag; %1 is the tag&apos;s name.</extracomment>
        <translation>Renommer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>Remove %Ln tags</source>
        <translation>
            <numerusform>Supprimer %Ln étiquette</numerusform>
            <numerusform>Supprimer %Ln étiquettes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagWidget</name>
    <message>
        <source>Add</source>
        <extracomment>Button beside the tag field: adds the tag to the selected designs (verb).</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select an existing tag from the drop down list or enter a new tag. The tag is added to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sélectionnez une étiquette existante dans la liste déroulante ou saisissez-en une nouvelle. L&apos;étiquette est ajoutée à tous les fichiers sélectionnés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add tag to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ajouter l&apos;étiquette à tous les fichiers sélectionnés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Nom d&apos;étiquette non autorisé&#xa0;!</translation>
    </message>
    <message>
        <source>add tag &apos;%1&apos;</source>
        <translation>ajouter l&apos;étiquette «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>remove tag &apos;%1&apos;</source>
        <translation>retirer l&apos;étiquette «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TagsBox</name>
    <message>
        <source>Tags</source>
        <extracomment>Title of the side bar box that lists the tags (noun, plural).</extracomment>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Add tag</source>
        <extracomment>Tooltip of an icon button in the Tags box title: creates a new tag.</extracomment>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Supprimer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Rename tag</source>
        <translation>Renommer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Remove all unused tags</source>
        <translation>Supprimer toutes les étiquettes inutilisées</translation>
    </message>
    <message>
        <source>Show all</source>
        <extracomment>Tooltip of an icon button in the Tags box title: clears the tag filter.</extracomment>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Empty tag name not allowed!</source>
        <translation>Le nom d&apos;étiquette ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Nom d&apos;étiquette non autorisé&#xa0;!</translation>
    </message>
    <message>
        <source>Tag with this name already exists!</source>
        <translation>Une étiquette portant ce nom existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>rename tag</source>
        <translation>renommer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Deleting the tag will also remove it from these files. Continue?</source>
        <translation>Supprimer l&apos;étiquette la retirera aussi de ces fichiers. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 to combine tags</source>
        <extracomment>Tip under the tag list; %1 is the click that adds to a selection (&quot;Ctrl-click&quot;).</extracomment>
        <translation>%1 pour combiner des étiquettes</translation>
    </message>
    <message>
        <source>Hide this tip</source>
        <translation>Masquer cette astuce</translation>
    </message>
    <message numerus="yes">
        <source>The selected tags are attached to %Ln files and will also be removed from them.</source>
        <translation>
            <numerusform>Les étiquettes sélectionnées sont attribuées à %Ln fichier et en seront également retirées.</numerusform>
            <numerusform>Les étiquettes sélectionnées sont attribuées à %Ln fichiers et en seront également retirées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln tags?</source>
        <translation>
            <numerusform>Supprimer %Ln étiquette&#xa0;?</numerusform>
            <numerusform>Supprimer %Ln étiquettes&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tag is attached to %Ln files</source>
        <translation>
            <numerusform>Cette étiquette est attribuée à %Ln fichier</numerusform>
            <numerusform>Cette étiquette est attribuée à %Ln fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln unused tags?</source>
        <translation>
            <numerusform>Supprimer %Ln étiquette inutilisée&#xa0;?</numerusform>
            <numerusform>Supprimer %Ln étiquettes inutilisées&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ThreadPool</name>
    <message>
        <source>The thread pool has no free thread id left</source>
        <translation>La palette de fils n&apos;a plus d&apos;identifiant de fil libre</translation>
    </message>
    <message>
        <source>Corrupt project: duplicate thread id %1 in pool</source>
        <translation>Projet corrompu&#xa0;: identifiant de fil %1 en double dans la palette</translation>
    </message>
    <message>
        <source>Corrupt project: thread id %1 in pool is out of range</source>
        <translation>Projet corrompu&#xa0;: l&apos;identifiant de fil %1 de la palette est hors limites</translation>
    </message>
</context>
<context>
    <name>TrackingAgreementDialog</name>
    <message>
        <source>Data collection</source>
        <translation>Collecte de données</translation>
    </message>
    <message>
        <source>Accept</source>
        <extracomment>Accepts the data-collection agreement.</extracomment>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Declines the data-collection agreement; data collection stays off.</extracomment>
        <translation>Refuser</translation>
    </message>
</context>
<context>
    <name>UndoRedoActions</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu entry: takes back the last change of tags, notes, favourites or folders.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit menu entry: makes the change taken back by Undo again.</extracomment>
        <translation>&amp;Rétablir</translation>
    </message>
</context>
<context>
    <name>VerificationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Submit files</source>
        <extracomment>Button: sends the listed design files to the maker, who uses them to fix the crash.</extracomment>
        <translation>Envoyer les fichiers</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Verifying design files</source>
        <translation>Vérification des fichiers de motifs</translation>
    </message>
    <message>
        <source>QuilloryOrganizer closed unexpectedly while generating previews.
Your design files are being checked — this happens only once.</source>
        <translation>QuilloryOrganizer s&apos;est fermé de manière inattendue pendant la génération des aperçus.
Vos fichiers de motifs sont en cours de vérification — cela n&apos;a lieu qu&apos;une seule fois.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Parvane solely for debugging and fixing QuilloryOrganizer. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our privacy policy.</source>
        <translation>L&apos;envoi transmet ces fichiers de motifs à Parvane dans le seul but de déboguer et de corriger QuilloryOrganizer. Nous ne les utilisons à aucune autre fin. Les fichiers sont transmis par une connexion chiffrée et traités conformément à notre politique de confidentialité.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Parvane solely for debugging and fixing QuilloryOrganizer. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our &lt;a href=&quot;%1&quot;&gt;privacy policy&lt;/a&gt;.</source>
        <translation>L&apos;envoi transmet ces fichiers de motifs à Parvane dans le seul but de déboguer et de corriger QuilloryOrganizer. Nous ne les utilisons à aucune autre fin. Les fichiers sont transmis par une connexion chiffrée et traités conformément à notre &lt;a href=&quot;%1&quot;&gt;politique de confidentialité&lt;/a&gt;.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%Ln fichier de motif a fait planter la génération des aperçus et a été ignoré.</numerusform>
            <numerusform>%Ln fichiers de motifs ont fait planter la génération des aperçus et ont été ignorés.</numerusform>
        </translation>
    </message>
</context>
</TS>
