<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BackgroundImportHelpProvider</name>
    <message>
        <source>We&apos;re importing your designs — feel free to start browsing right away! Things may feel a little slow until everything is ready, and the size filters switch on once all files are imported. You can even close the app in the meantime; importing simply picks up again the next time you open it.</source>
        <translation>Ihre Stickmuster werden importiert – Sie können sofort mit dem Stöbern beginnen! Bis alles bereit ist, kann die Anwendung etwas langsamer reagieren, und die Größenfilter werden aktiviert, sobald alle Dateien importiert sind. Sie können die Anwendung in der Zwischenzeit sogar schließen; der Import wird beim nächsten Start einfach fortgesetzt.</translation>
    </message>
</context>
<context>
    <name>CatalogExportController</name>
    <message>
        <source>Nothing to export</source>
        <translation>Nichts zu exportieren</translation>
    </message>
    <message>
        <source>The chosen set holds no designs. Choose other designs for the catalog.</source>
        <translation>Die gewählte Auswahl enthält keine Stickmuster. Wählen Sie andere Stickmuster für den Katalog aus.</translation>
    </message>
    <message>
        <source>No valid design to export</source>
        <translation>Kein gültiges Stickmuster zum Exportieren</translation>
    </message>
    <message>
        <source>Some designs could not be read</source>
        <translation>Einige Stickmuster konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <extracomment>File type in the save dialog.</extracomment>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>Save Catalog as PDF</source>
        <translation>Katalog als PDF speichern</translation>
    </message>
    <message>
        <source>The catalog could not be drawn.</source>
        <translation>Der Katalog konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Embroidery pattern catalog</source>
        <extracomment>The title stored in the PDF file, shown by PDF viewers.</extracomment>
        <translation>Stickmusterkatalog</translation>
    </message>
    <message>
        <source>The catalog could not be saved.</source>
        <translation>Der Katalog konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The catalog could not be printed.</source>
        <extracomment>Followed by the printer&apos;s name.</extracomment>
        <translation>Der Katalog konnte nicht gedruckt werden.</translation>
    </message>
    <message numerus="yes">
        <source>None of the %Ln chosen designs could be read, so the catalog would be empty.</source>
        <translation>
            <numerusform>Das gewählte Stickmuster konnte nicht gelesen werden, der Katalog wäre daher leer.</numerusform>
            <numerusform>Keines der %Ln gewählten Stickmuster konnte gelesen werden, der Katalog wäre daher leer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %1 designs could not be read and are left out of the catalog.</source>
        <extracomment>%Ln is the number of designs left out, %1 the number of all chosen.</extracomment>
        <translation>
            <numerusform>%Ln von %1 Stickmustern konnte nicht gelesen werden und wird im Katalog ausgelassen.</numerusform>
            <numerusform>%Ln von %1 Stickmustern konnten nicht gelesen werden und werden im Katalog ausgelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogExportDialog</name>
    <message>
        <source>Export Catalog</source>
        <translation>Katalog exportieren</translation>
    </message>
    <message>
        <source>Designs</source>
        <extracomment>Title of the box that chooses which designs go into the catalog (noun, plural).</extracomment>
        <translation>Stickmuster</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>A4</source>
        <extracomment>Paper size (ISO A4).</extracomment>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <extracomment>Paper size (8.5 x 11 inches).</extracomment>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>Buttons (verbs): print the catalog, or save it as a PDF file.</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message numerus="yes">
        <source>All designs (%Ln)</source>
        <extracomment>The number in parentheses counts the designs of this choice.</extracomment>
        <translation>
            <numerusform>Alle Stickmuster (%Ln)</numerusform>
            <numerusform>Alle Stickmuster (%Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Currently visible designs (%Ln)</source>
        <extracomment>The designs that the filters leave in the grid; the number counts them.</extracomment>
        <translation>
            <numerusform>Derzeit sichtbare Stickmuster (%Ln)</numerusform>
            <numerusform>Derzeit sichtbare Stickmuster (%Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected designs (%Ln)</source>
        <translation>
            <numerusform>Ausgewählte Stickmuster (%Ln)</numerusform>
            <numerusform>Ausgewählte Stickmuster (%Ln)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogRenderer</name>
    <message>
        <source>Exporting embroidery pattern %1/%2...</source>
        <extracomment>Progress text: the number of the design being drawn and the number of all.</extracomment>
        <translation>Stickmuster %1/%2 wird exportiert...</translation>
    </message>
</context>
<context>
    <name>ColorsBox</name>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Farbname</translation>
    </message>
    <message>
        <source>Chart</source>
        <extracomment>Column header: the thread maker&apos;s colour chart of the colour.</extracomment>
        <translation>Farbkarte</translation>
    </message>
    <message>
        <source>undefined</source>
        <extracomment>A thread without a colour name or chart in the design file.</extracomment>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>DataModelReader</name>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid QuilloryOrganizer project file</source>
        <translation>„%1“ ist keine gültige QuilloryOrganizer-Projektdatei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a &apos;%2&apos; file, not a QuilloryOrganizer project</source>
        <translation>„%1“ ist eine „%2“-Datei, kein QuilloryOrganizer-Projekt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses text schema %2; this build reads up to schema %3.</source>
        <translation>„%1“ verwendet das Textschema %2; diese Version liest Schemas bis %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuilloryOrganizer project file</source>
        <translation>„%1“ ist keine QuilloryOrganizer-Projektdatei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no valid format version</source>
        <translation>„%1“ hat keine gültige Formatversion</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses project format %2; this build reads up to format %3.</source>
        <translation>„%1“ verwendet das Projektformat %2; diese Version liest Formate bis %3.</translation>
    </message>
    <message>
        <source>XML parser error: %1</source>
        <translation>XML-Parserfehler: %1</translation>
    </message>
    <message>
        <source>XML parser error: %1 (line %2)</source>
        <translation>XML-Parserfehler: %1 (Zeile %2)</translation>
    </message>
    <message>
        <source>This file cannot be loaded because it was created with a newer version of QuilloryOrganizer</source>
        <translation>Diese Datei kann nicht geladen werden, da sie mit einer neueren Version von QuilloryOrganizer erstellt wurde</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Unbekanntes Listenelement „%1“</translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%Ln designs selected</source>
        <extracomment>Greyed heading of the design menu when several designs are selected.</extracomment>
        <translation>
            <numerusform>%Ln Stickmuster ausgewählt</numerusform>
            <numerusform>%Ln Stickmuster ausgewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln folders)</source>
        <extracomment>Design menu entry when the designs lie in several folders: %1 is the entry that shows them in the file manager, the count is how many folders will open.</extracomment>
        <translation>
            <numerusform>%1 (%Ln Ordner)</numerusform>
            <numerusform>%1 (%Ln Ordner)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <extracomment>Design menu entry: opens the design file in the application the system associates with it.</extracomment>
        <translation>Mit Standardanwendung öffnen</translation>
    </message>
    <message>
        <source>Go to Folder</source>
        <translation>Zum Ordner wechseln</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>„%1“ ist nicht mehr vorhanden.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln design(s) could not be opened.</source>
        <translation>
            <numerusform>%Ln Stickmuster konnte nicht geöffnet werden.</numerusform>
            <numerusform>%Ln Stickmuster konnten nicht geöffnet werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>You do not have permission to read “%1”.</source>
        <translation>Sie haben keine Leseberechtigung für „%1“.</translation>
    </message>
    <message>
        <source>No application is set up to open “%1”.</source>
        <translation>Für „%1“ ist keine Anwendung zum Öffnen eingerichtet.</translation>
    </message>
    <message>
        <source>The desktop refused to open “%1”.</source>
        <translation>Die Arbeitsumgebung hat das Öffnen von „%1“ abgelehnt.</translation>
    </message>
    <message>
        <source>Choose an application for embroidery files in your desktop&apos;s settings, then try again.</source>
        <translation>Wählen Sie in den Einstellungen Ihrer Arbeitsumgebung eine Anwendung für Stickdateien aus und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>DirectoriesBox</name>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>No folders yet</source>
        <translation>Noch keine Ordner</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
</context>
<context>
    <name>DirectoryModel</name>
    <message>
        <source>%1 [missing]</source>
        <extracomment>A watched folder that is not on disk; %1 is its name.</extracomment>
        <translation>%1 [fehlt]</translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message>
        <source>Several folders are named &apos;%1&apos;</source>
        <translation>Mehrere Ordner heißen „%1“</translation>
    </message>
    <message>
        <source>To use it as the new location of the missing folder, select the missing folder in Folders and click &apos;Select New Location...&apos;</source>
        <extracomment>&apos;Folders&apos; is the title of the folder list in the left side bar and &apos;Select New Location...&apos; the button shown for a missing folder: use their translations.</extracomment>
        <translation>Um den abgelegten Ordner als neuen Speicherort des fehlenden Ordners zu verwenden, wählen Sie den fehlenden Ordner unter „Ordner“ aus und klicken Sie auf „Neuen Speicherort wählen...“</translation>
    </message>
    <message>
        <source>Add folder &apos;%1&apos; to your library?</source>
        <translation>Ordner „%1“ zu Ihrer Bibliothek hinzufügen?</translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation>Nichts hinzuzufügen</translation>
    </message>
    <message>
        <source>QuilloryOrganizer keeps your embroidery designs in order: drop design files or the folder containing them.</source>
        <translation>QuilloryOrganizer hält Ordnung in Ihren Stickmustern: Ziehen Sie Stickdateien oder den Ordner, der sie enthält, hierher.</translation>
    </message>
    <message>
        <source>Supported formats: %1</source>
        <translation>Unterstützte Formate: %1</translation>
    </message>
    <message numerus="yes">
        <source>It contains %Ln+ designs.</source>
        <extracomment>The count stopped early: the folder holds at least this many designs.</extracomment>
        <translation>
            <numerusform>Er enthält mindestens %Ln Stickmuster.</numerusform>
            <numerusform>Er enthält mindestens %Ln Stickmuster.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It contains %Ln designs.</source>
        <translation>
            <numerusform>Er enthält %Ln Stickmuster.</numerusform>
            <numerusform>Er enthält %Ln Stickmuster.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message>
        <source>Add folders</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add the folders containing the dropped designs to your library?</source>
        <translation>Die Ordner, die die abgelegten Stickmuster enthalten, zu Ihrer Bibliothek hinzufügen?</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button (verb): add the checked folders to the library.</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln+ designs)</source>
        <extracomment>%1 is a folder&apos;s name; the count stopped early, the folder holds at least this many.</extracomment>
        <translation>
            <numerusform>%1 (mindestens %Ln Stickmuster)</numerusform>
            <numerusform>%1 (mindestens %Ln Stickmuster)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln designs)</source>
        <extracomment>%1 is a folder&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 (%Ln Stickmuster)</numerusform>
            <numerusform>%1 (%Ln Stickmuster)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>%1 MB</source>
        <extracomment>The size of a USB drive; %1 is a whole number.</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>No removable USB drive found</source>
        <translation>Kein USB-Stick gefunden</translation>
    </message>
    <message>
        <source>They may have been moved, renamed, deleted, or are on a drive that is not connected. Use Rescan to update your library.</source>
        <extracomment>&apos;Rescan&apos; is the entry of the File menu and the toolbar: use its translation.</extracomment>
        <translation>Sie wurden möglicherweise verschoben, umbenannt oder gelöscht, oder sie liegen auf einem Laufwerk, das nicht angeschlossen ist. Aktualisieren Sie Ihre Bibliothek mit „Neu einlesen“.</translation>
    </message>
    <message>
        <source>Each of them will be copied under a name of its own.</source>
        <translation>Jede dieser Dateien wird unter einem eigenen Namen kopiert.</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button (verb): copy the files to the chosen drive.</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Replace the files on the drive, or keep both under different names?</source>
        <translation>Sollen die Dateien auf dem USB-Stick ersetzt oder beide unter verschiedenen Namen behalten werden?</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <extracomment>Button: keep the files on the drive and copy the new ones under other names.</extracomment>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button (verb): replace the files on the drive.</extracomment>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>The USB drive is full.</source>
        <translation>Der USB-Stick ist voll.</translation>
    </message>
    <message>
        <source>%1 needed, %2 available.</source>
        <translation>%1 benötigt, %2 verfügbar.</translation>
    </message>
    <message>
        <source>Copying file %1...</source>
        <extracomment>Progress text; %1 is a file name.</extracomment>
        <translation>Datei %1 wird kopiert...</translation>
    </message>
    <message>
        <source>The file is no longer on your drive.</source>
        <translation>Die Datei befindet sich nicht mehr auf Ihrem Laufwerk.</translation>
    </message>
    <message>
        <source>Copying was cancelled.</source>
        <translation>Das Kopieren wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Use Rescan to update your library.</source>
        <extracomment>&apos;Rescan&apos; is the entry of the File menu and the toolbar: use its translation.</extracomment>
        <translation>Aktualisieren Sie Ihre Bibliothek mit „Neu einlesen“.</translation>
    </message>
    <message>
        <source>The USB drive is no longer available.</source>
        <translation>Der USB-Stick ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Re-connect the drive and try again.</source>
        <translation>Schließen Sie den USB-Stick wieder an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The USB drive is write-protected.</source>
        <translation>Der USB-Stick ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Check the write-protection switch on the drive.</source>
        <translation>Prüfen Sie den Schreibschutzschalter am USB-Stick.</translation>
    </message>
    <message>
        <source>Not enough free space on the USB drive.</source>
        <translation>Auf dem USB-Stick ist nicht genug Speicherplatz frei.</translation>
    </message>
    <message>
        <source>%1 is blocking QuilloryOrganizer from writing to the USB drive.</source>
        <extracomment>%1 is &quot;your system&quot; (translated on its own), its first letter made upper case.</extracomment>
        <translation>%1 hindert QuilloryOrganizer daran, auf den USB-Stick zu schreiben.</translation>
    </message>
    <message>
        <source>Check that the drive is mounted with write access for your user.</source>
        <translation>Prüfen Sie, ob der USB-Stick für Ihr Benutzerkonto mit Schreibzugriff eingebunden ist.</translation>
    </message>
    <message>
        <source>The files could not be copied.</source>
        <translation>Die Dateien konnten nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Technical detail: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>Technische Details: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be copied.</source>
        <translation>
            <numerusform>%Ln Datei wird kopiert.</numerusform>
            <numerusform>%Ln Dateien werden kopiert.</numerusform>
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
            <numerusform>und %Ln weitere</numerusform>
            <numerusform>und %Ln weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%Ln Datei befindet sich nicht mehr auf Ihrem Laufwerk.</numerusform>
            <numerusform>%Ln Dateien befinden sich nicht mehr auf Ihrem Laufwerk.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %Ln file(s)?</source>
        <translation>
            <numerusform>Die verbleibende Datei kopieren?</numerusform>
            <numerusform>Die verbleibenden %Ln Dateien kopieren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file name(s) are used by more than one selected design.</source>
        <translation>
            <numerusform>%Ln Dateiname wird von mehreren ausgewählten Stickmustern verwendet.</numerusform>
            <numerusform>%Ln Dateinamen werden von mehreren ausgewählten Stickmustern verwendet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) already exist on the USB drive.</source>
        <translation>
            <numerusform>%Ln Datei ist bereits auf dem USB-Stick vorhanden.</numerusform>
            <numerusform>%Ln Dateien sind bereits auf dem USB-Stick vorhanden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) were not copied.</source>
        <translation>
            <numerusform>%Ln Datei wurde nicht kopiert.</numerusform>
            <numerusform>%Ln Dateien wurden nicht kopiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) were copied successfully.</source>
        <translation>
            <numerusform>%Ln Datei wurde erfolgreich kopiert.</numerusform>
            <numerusform>%Ln Dateien wurden erfolgreich kopiert.</numerusform>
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
            <numerusform>%Ln weitere Datei wurde nicht kopiert.</numerusform>
            <numerusform>%Ln weitere Dateien wurden nicht kopiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be copied.</source>
        <translation>
            <numerusform>%Ln Datei konnte nicht kopiert werden.</numerusform>
            <numerusform>%Ln Dateien konnten nicht kopiert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy embroidery files to USB</source>
        <translation>Stickdateien auf USB-Stick kopieren</translation>
    </message>
    <message>
        <source>Select target:</source>
        <extracomment>Label of the list of USB drives.</extracomment>
        <translation>Ziel auswählen:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>change notes</source>
        <translation>Notizen ändern</translation>
    </message>
    <message>
        <source>update file tags</source>
        <translation>Tags der Datei aktualisieren</translation>
    </message>
    <message>
        <source>add tag</source>
        <translation>Tag hinzufügen</translation>
    </message>
    <message>
        <source>remove tag</source>
        <translation>Tag entfernen</translation>
    </message>
    <message>
        <source>mark as favorite</source>
        <translation>Als Favorit markieren</translation>
    </message>
    <message>
        <source>clear favorite flag</source>
        <translation>Favoritenmarkierung entfernen</translation>
    </message>
</context>
<context>
    <name>FileSync</name>
    <message>
        <source>Importer error:</source>
        <translation>Importfehler:</translation>
    </message>
    <message>
        <source>Checking designs %1 of %2</source>
        <translation>Stickmuster werden geprüft: %1 von %2</translation>
    </message>
    <message>
        <source>Matching %1</source>
        <translation>%1 wird abgeglichen</translation>
    </message>
    <message>
        <source>Reconnecting %1</source>
        <translation>%1 wird neu zugeordnet</translation>
    </message>
    <message>
        <source>Aborting...</source>
        <extracomment>Progress text while a cancelled scan stops.</extracomment>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <extracomment>Progress text; %1 is a file name.</extracomment>
        <translation>%1 wird geladen</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Size</source>
        <extracomment>Button that opens the filter by design size (width and height).</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Available once importing finishes</source>
        <translation>Verfügbar, sobald der Import abgeschlossen ist</translation>
    </message>
</context>
<context>
    <name>FilterBarUI</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter:</source>
        <extracomment>Leading label of the filter bar above the design grid.</extracomment>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Type:</source>
        <extracomment>Label of the list of design file types (pes, dst, ...).</extracomment>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Text:</source>
        <extracomment>Label of the search field: designs whose name contains this text.</extracomment>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Show only favorites</source>
        <extracomment>Tooltip of the star button of the filter bar; it can be switched on and off.</extracomment>
        <translation>Nur Favoriten anzeigen</translation>
    </message>
    <message>
        <source>Refresh the designs shown</source>
        <extracomment>Tooltip of the filter bar&apos;s refresh button: the grid is filtered anew.</extracomment>
        <translation>Angezeigte Stickmuster aktualisieren</translation>
    </message>
</context>
<context>
    <name>FolderActionsMenu</name>
    <message>
        <source>Open in %1</source>
        <extracomment>Folder menu entry; %1 is &quot;file manager&quot;.</extracomment>
        <translation>Im %1 öffnen</translation>
    </message>
</context>
<context>
    <name>FolderHintImage</name>
    <message>
        <source>Documents</source>
        <comment>example parent folder in the first-start illustration</comment>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>My Embroidery Files</source>
        <comment>the folder the user should select, in the first-start illustration</comment>
        <translation>Meine Stickdateien</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>Animals</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>Select this folder</source>
        <comment>callout in the first-start illustration</comment>
        <translation>Diesen Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>InstallationMigration</name>
    <message>
        <source>Your library stays in &quot;%1&quot;: it could not be moved to &quot;%2&quot;.</source>
        <translation>Ihre Bibliothek konnte nicht nach „%2“ verschoben werden und bleibt in „%1“.</translation>
    </message>
</context>
<context>
    <name>LibraryOperations</name>
    <message>
        <source>QuilloryOrganizer Backup files</source>
        <translation>QuilloryOrganizer-Sicherungsdateien</translation>
    </message>
    <message>
        <source>Select the folder with your embroidery files</source>
        <translation>Ordner mit Ihren Stickdateien auswählen</translation>
    </message>
    <message>
        <source>Subfolders cannot be removed</source>
        <translation>Unterordner können nicht entfernt werden</translation>
    </message>
    <message>
        <source>Select the top-level folder to remove it.</source>
        <translation>Wählen Sie den Ordner der obersten Ebene aus, um ihn zu entfernen.</translation>
    </message>
    <message>
        <source>Remove selected folder from list?</source>
        <extracomment>The folder stays on disk; only the library stops watching it.</extracomment>
        <translation>Ausgewählten Ordner aus der Liste entfernen?</translation>
    </message>
    <message numerus="yes">
        <source>Remove them from your QuilloryOrganizer library? This will also remove tags, notes, and favorites for these files.</source>
        <extracomment>Follows &quot;%Ln file(s) are no longer accessible.&quot;; one file is &quot;it&quot; and &quot;this file&quot;.</extracomment>
        <translation>
            <numerusform>Aus Ihrer QuilloryOrganizer-Bibliothek entfernen? Dabei werden auch die Tags, Notizen und Favoriten dieser Datei entfernt.</numerusform>
            <numerusform>Aus Ihrer QuilloryOrganizer-Bibliothek entfernen? Dabei werden auch die Tags, Notizen und Favoriten dieser Dateien entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select New Location</source>
        <translation>Neuen Speicherort wählen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your library</source>
        <translation>„%1“ ist bereits in Ihrer Bibliothek</translation>
    </message>
    <message>
        <source>Use &apos;%1&apos; as the new location of &apos;%2&apos;?</source>
        <extracomment>%1 is the folder just chosen, %2 the missing folder of the library.</extracomment>
        <translation>„%1“ als neuen Speicherort von „%2“ verwenden?</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: take the chosen folder as the missing folder&apos;s new location.</extracomment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Add as New Folder</source>
        <translation>Als neuen Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Sicherung erstellen</translation>
    </message>
    <message>
        <source>Could not create backup file.</source>
        <translation>Die Sicherungsdatei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Save Library Backup</source>
        <translation>Sicherung der Bibliothek speichern</translation>
    </message>
    <message>
        <source>Could not write the backup to that location.</source>
        <translation>Die Sicherung konnte an diesem Ort nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Restore backup?</source>
        <translation>Sicherung wiederherstellen?</translation>
    </message>
    <message>
        <source>This will replace your current configuration with the backup.</source>
        <translation>Ihre aktuelle Konfiguration wird durch die Sicherung ersetzt.</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Wiederherstellung fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%Ln Datei ist nicht mehr erreichbar.</numerusform>
            <numerusform>%Ln Dateien sind nicht mehr erreichbar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln new design(s) will be added.</source>
        <translation>
            <numerusform>%Ln neues Stickmuster wird hinzugefügt.</numerusform>
            <numerusform>%Ln neue Stickmuster werden hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln missing design(s) will be removed.</source>
        <translation>
            <numerusform>%Ln fehlendes Stickmuster wird entfernt.</numerusform>
            <numerusform>%Ln fehlende Stickmuster werden entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>Below a list of folders that could not be read.</extracomment>
        <translation>
            <numerusform>und %Ln weiterer</numerusform>
            <numerusform>und %Ln weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s) could not be read.</source>
        <translation>
            <numerusform>%Ln Ordner konnte nicht gelesen werden.</numerusform>
            <numerusform>%Ln Ordner konnten nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designs in them are not in your library or were not brought up to date. Check that you are allowed to open these folders.</source>
        <translation>
            <numerusform>Die Stickmuster darin fehlen in Ihrer Bibliothek oder wurden nicht aktualisiert. Prüfen Sie, ob Sie diesen Ordner öffnen dürfen.</numerusform>
            <numerusform>Die Stickmuster darin fehlen in Ihrer Bibliothek oder wurden nicht aktualisiert. Prüfen Sie, ob Sie diese Ordner öffnen dürfen.</numerusform>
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
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Failed to load configuration:</source>
        <extracomment>Followed by the reader&apos;s error and the path of the library file.</extracomment>
        <translation>Die Konfiguration konnte nicht geladen werden:</translation>
    </message>
    <message>
        <source>To start fresh, delete this file and restart the application.
This will remove your folder list, tags, and favorites.</source>
        <translation>Um neu zu beginnen, löschen Sie diese Datei und starten Sie die Anwendung neu.
Dabei gehen Ihre Ordnerliste, Tags und Favoriten verloren.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove folder</source>
        <extracomment>Menu entry and toolbar button (text under the icon): keep it short.</extracomment>
        <translation>Ordner &amp;entfernen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <extracomment>Toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>&amp;Zoom out</source>
        <extracomment>Toolbar button (text under the icon): keep it short.</extracomment>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Copy to USB</source>
        <extracomment>Toolbar button (text under the icon) and menu entry: copies the selected design files to a USB stick.</extracomment>
        <translation>Auf USB-Stick kopieren</translation>
    </message>
    <message>
        <source>Re&amp;scan</source>
        <extracomment>Menu entry and toolbar button (text under the icon): looks for new, changed and missing designs in the library&apos;s folders.</extracomment>
        <translation>&amp;Neu einlesen</translation>
    </message>
    <message>
        <source>Re&amp;load all files</source>
        <translation>Alle Dateien neu &amp;laden</translation>
    </message>
    <message>
        <source>Create &amp;Backup...</source>
        <translation>&amp;Sicherung erstellen...</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup...</source>
        <translation>Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): saves the catalog of designs as a PDF.</extracomment>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Print catalog...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): prints the catalog of designs.</extracomment>
        <translation>Katalog drucken...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The name of the window&apos;s toolbar.</extracomment>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library — will retry on the next change.</source>
        <extracomment>Status bar message; the library is saved again after the user&apos;s next change.</extracomment>
        <translation>Bibliothek konnte nicht gespeichert werden – neuer Versuch bei der nächsten Änderung.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library</source>
        <translation>Bibliothek konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Your library could not be saved.</source>
        <translation>Ihre Bibliothek konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Retry</source>
        <extracomment>Button: try to save the library again.</extracomment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Save a Backup…</source>
        <translation>Sicherung speichern…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>No embroidery files selected!</source>
        <translation>Keine Stickdateien ausgewählt</translation>
    </message>
    <message>
        <source>Please select the files you want to copy to your USB drive.</source>
        <translation>Bitte wählen Sie die Dateien aus, die Sie auf Ihren USB-Stick kopieren möchten.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open your library</source>
        <translation>Bibliothek konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Your library is kept in this folder, which cannot be opened:</source>
        <extracomment>Followed by the path of the folder and the system&apos;s reason.</extracomment>
        <translation>Ihre Bibliothek liegt in diesem Ordner, der sich nicht öffnen lässt:</translation>
    </message>
    <message>
        <source>Connect the drive that holds it or make the folder accessible, then start the application again.</source>
        <translation>Schließen Sie das Laufwerk an, auf dem der Ordner liegt, oder machen Sie ihn zugänglich, und starten Sie die Anwendung dann neu.</translation>
    </message>
    <message>
        <source>Solve the problem and try again, or save a backup of your library to another location.</source>
        <extracomment>Below the system&apos;s reason why the library could not be saved.</extracomment>
        <translation>Beheben Sie das Problem und versuchen Sie es erneut, oder speichern Sie eine Sicherung Ihrer Bibliothek an einem anderen Ort.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln change(s) to designs no longer in your library can no longer be undone.</source>
        <extracomment>Status bar note after designs left the library (a rescan removed files that are gone); their earlier changes left the Undo history with them.</extracomment>
        <translation>
            <numerusform>%Ln Änderung an Stickmustern, die nicht mehr in Ihrer Bibliothek sind, kann nicht mehr rückgängig gemacht werden.</numerusform>
            <numerusform>%Ln Änderungen an Stickmustern, die nicht mehr in Ihrer Bibliothek sind, können nicht mehr rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>file manager</source>
        <extracomment>The desktop&apos;s program that shows folders and files; put into texts such as &quot;Open in %1&quot;.</extracomment>
        <translation>Dateimanager</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Menu entry and button: shows the selected files in the desktop&apos;s file manager.</extracomment>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
    <message>
        <source>Ctrl-click</source>
        <extracomment>The click that adds an item to a selection; put into &quot;%1 to combine tags&quot;.</extracomment>
        <translation>Strg+Klick</translation>
    </message>
    <message>
        <source>your system</source>
        <extracomment>The system as a whole; the subject of sentences such as &quot;%1 is blocking QuilloryOrganizer from writing to the USB drive.&quot;, with its first letter made upper case there.</extracomment>
        <translation>Ihr System</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Our privacy policy explains how the data is used.</source>
        <translation>Wie die Daten verwendet werden, erfahren Sie in unserer Datenschutzerklärung.</translation>
    </message>
    <message>
        <source>Our &lt;a href=&quot;%1&quot;&gt;privacy policy&lt;/a&gt; explains how the data is used.</source>
        <translation>Wie die Daten verwendet werden, erfahren Sie in unserer &lt;a href=&quot;%1&quot;&gt;Datenschutzerklärung&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Bitte starten Sie die Anwendung neu, um die neue Sprache zu übernehmen.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>use imperial units (inch)</source>
        <translation>Zoll statt Millimeter verwenden</translation>
    </message>
    <message>
        <source>Tags, notes and design previews are stored in this directory:</source>
        <translation>Tags, Notizen und Vorschauen der Stickmuster werden in diesem Ordner gespeichert:</translation>
    </message>
    <message>
        <source>Open...</source>
        <extracomment>Button under the data folder&apos;s path: shows that folder in the file manager.</extracomment>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Tab title: the general settings.</extracomment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>&lt;b&gt;QuilloryOrganizer updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Updates für QuilloryOrganizer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Beta-Updates einbeziehen (bei Betaversionen immer aktiviert)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Help us improve QuilloryOrganizer&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enabling this option transmits the following data. No private or personal data is transferred.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Number of processor cores, memory, display size&lt;/li&gt;&lt;li&gt;Operating system (type, version)&lt;/li&gt;&lt;li&gt;Application version and timings&lt;/li&gt;&lt;li&gt;Anonymous usage events (screens, widgets)&lt;/li&gt;&lt;li&gt;Random user identifier: %1&lt;/li&gt;&lt;li&gt;Days since the application was installed&lt;/li&gt;&lt;li&gt;File information (format, number of stitches)&lt;/li&gt;&lt;li&gt;Do-not-track status&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <extracomment>Rich text. %1 is the random user identifier, %2 the closing sentence about the privacy policy (translated on its own).</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Helfen Sie uns, QuilloryOrganizer zu verbessern&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Wenn Sie diese Option aktivieren, werden die folgenden Daten übertragen. Es werden keine privaten oder personenbezogenen Daten übermittelt.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Anzahl der Prozessorkerne, Arbeitsspeicher, Bildschirmgröße&lt;/li&gt;&lt;li&gt;Betriebssystem (Art, Version)&lt;/li&gt;&lt;li&gt;Anwendungsversion und Zeitmessungen&lt;/li&gt;&lt;li&gt;Anonyme Nutzungsereignisse (Ansichten, Bedienelemente)&lt;/li&gt;&lt;li&gt;Zufällige Benutzerkennung: %1&lt;/li&gt;&lt;li&gt;Tage seit der Installation der Anwendung&lt;/li&gt;&lt;li&gt;Dateiinformationen (Format, Stichzahl)&lt;/li&gt;&lt;li&gt;Do-Not-Track-Status&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Datenerfassung aktivieren</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <extracomment>Tab title; &quot;&amp;&amp;&quot; shows as a single &quot;&amp;&quot;.</extracomment>
        <translation>Updates &amp;&amp; Datenschutz</translation>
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
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>larger than any design file</source>
        <translation>größer als jede Stickdatei</translation>
    </message>
    <message>
        <source>reading it did not finish in time; its drive may be slow or unreachable</source>
        <translation>das Lesen wurde nicht rechtzeitig fertig; das Laufwerk ist vielleicht langsam oder nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Undo and Redo are not available until this is done.</source>
        <extracomment>Shown in the progress sheet when Undo or Redo is pressed while an operation on the library (a scan, a restore...) runs.</extracomment>
        <translation>Rückgängig und Wiederholen sind erst verfügbar, wenn dieser Vorgang abgeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>Eigenschaft kann nicht zur Liste hinzugefügt werden (erwartetes Element „%1“): falscher Typ</translation>
    </message>
    <message>
        <source>new tag</source>
        <translation>Tag erstellen</translation>
    </message>
    <message>
        <source>remove tag</source>
        <translation>Tag entfernen</translation>
    </message>
    <message>
        <source>Corrupt project: file references unknown thread id %1</source>
        <translation>Beschädigtes Projekt: Eine Datei verweist auf die unbekannte Garn-ID %1</translation>
    </message>
    <message>
        <source>Corrupt project: more than one record for the file %1</source>
        <translation>Beschädigtes Projekt: Mehr als ein Eintrag für die Datei %1</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Preparing %1</source>
        <translation>%1 wird vorbereitet</translation>
    </message>
    <message>
        <source>Backup file is not a valid QuilloryOrganizer backup.</source>
        <translation>Die Sicherungsdatei ist keine gültige QuilloryOrganizer-Sicherung.</translation>
    </message>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>This backup uses text schema %1; this build restores up to schema %2.</source>
        <translation>Diese Sicherung verwendet das Textschema %1; diese Version stellt Schemas bis %2 wieder her.</translation>
    </message>
    <message>
        <source>This backup uses project format %1; this build restores up to format %2.</source>
        <translation>Diese Sicherung verwendet das Projektformat %1; diese Version stellt Formate bis %2 wieder her.</translation>
    </message>
    <message>
        <source>Cannot read backup file.</source>
        <translation>Die Sicherungsdatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Backup file does not contain project data.</source>
        <translation>Die Sicherungsdatei enthält keine Projektdaten.</translation>
    </message>
    <message>
        <source>Cannot write project file.</source>
        <translation>Die Projektdatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot open the library folder %1: %2</source>
        <translation>Der Bibliotheksordner %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The library&apos;s data is %1, more than the %2 a backup can hold.</source>
        <translation>Die Daten der Bibliothek umfassen %1, mehr als die %2, die eine Sicherung aufnehmen kann.</translation>
    </message>
    <message>
        <source>Cannot build the backup archive.</source>
        <translation>Das Sicherungsarchiv kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The backup&apos;s library data is %1, more than the %2 a backup can hold.</source>
        <translation>Die Bibliotheksdaten der Sicherung umfassen %1, mehr als die %2, die eine Sicherung aufnehmen kann.</translation>
    </message>
    <message>
        <source>Cannot unpack the backup into the temporary folder %1: %2</source>
        <translation>Die Sicherung kann nicht in den temporären Ordner %1 entpackt werden: %2</translation>
    </message>
    <message>
        <source>Backup file is damaged.</source>
        <extracomment>The backup archive was cut short (a copy or download that did not finish) or its contents are corrupted.</extracomment>
        <translation>Die Sicherungsdatei ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Caption of the design&apos;s file name (noun).</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Caption of the design&apos;s name as stored inside the design file.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Caption of the design&apos;s width and height.</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Stichzahl</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Tags:</translation>
    </message>
    <message>
        <source>none selected</source>
        <extracomment>Shown in place of the file name when no design or several designs are selected.</extracomment>
        <translation>nichts ausgewählt</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A caption of the Properties box followed by its colon; %1 is &quot;File&quot;, &quot;Name&quot;, ...</extracomment>
        <translation>%1:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln ausgewählt</numerusform>
            <numerusform>%Ln ausgewählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Flushing all settings</source>
        <translation>Alle Einstellungen werden gelöscht</translation>
    </message>
    <message>
        <source>any</source>
        <extracomment>First entry of the file-type and size lists: no limit, every value is shown.</extracomment>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Unit symbol: inches.</extracomment>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>w</source>
        <extracomment>Size filter tooltip: one-letter abbreviation of &quot;width&quot;.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>h</source>
        <extracomment>Size filter tooltip: one-letter abbreviation of &quot;height&quot;.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>- show all files -</source>
        <extracomment>First row of the tag list: shows the designs whatever their tags.</extracomment>
        <translation>- Alle Dateien anzeigen -</translation>
    </message>
    <message>
        <source>&lt;enter tag name&gt;</source>
        <extracomment>Text of a new row in the tag list until the user types the tag&apos;s name.</extracomment>
        <translation>&lt;Tag-Namen eingeben&gt;</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Add the folder that contains your embroidery files</source>
        <translation>Fügen Sie den Ordner hinzu, der Ihre Stickdateien enthält</translation>
    </message>
    <message>
        <source>QuilloryOrganizer finds all designs in that folder and in all its subfolders.</source>
        <translation>QuilloryOrganizer findet alle Stickmuster in diesem Ordner und in allen seinen Unterordnern.</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>or drop files and folders here</source>
        <extracomment>Small line under the &quot;Add folder...&quot; button of the empty grid.</extracomment>
        <translation>oder Dateien und Ordner hierher ziehen</translation>
    </message>
    <message>
        <source>Select a folder to browse embroidery files</source>
        <translation>Wählen Sie einen Ordner aus, um seine Stickdateien anzuzeigen</translation>
    </message>
    <message>
        <source>Folder not available:</source>
        <extracomment>Title over the path of a watched folder that is not on disk; the path follows below.</extracomment>
        <translation>Ordner nicht verfügbar:</translation>
    </message>
    <message>
        <source>%1 blocks access to this folder. Allow it for QuilloryOrganizer in Privacy &amp; Security.</source>
        <extracomment>%1 is &quot;your system&quot;, with a capital first letter.</extracomment>
        <translation>%1 blockiert den Zugriff auf diesen Ordner. Erlauben Sie ihn für QuilloryOrganizer unter „Datenschutz &amp; Sicherheit“.</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>Datenschutzeinstellungen öffnen</translation>
    </message>
    <message>
        <source>Select New Location...</source>
        <translation>Neuen Speicherort wählen...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Aus Bibliothek entfernen</translation>
    </message>
    <message>
        <source>This folder contains no embroidery files</source>
        <translation>Dieser Ordner enthält keine Stickdateien</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln files are hidden by active filters</source>
        <translation>
            <numerusform>Die einzige Datei ist durch aktive Filter ausgeblendet</numerusform>
            <numerusform>Alle %Ln Dateien sind durch aktive Filter ausgeblendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more files hidden by active filters</source>
        <extracomment>One line in a strip below the last row of the design grid.</extracomment>
        <translation>
            <numerusform>%Ln weitere Datei durch aktive Filter ausgeblendet</numerusform>
            <numerusform>%Ln weitere Dateien durch aktive Filter ausgeblendet</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder could not be read:</source>
        <extracomment>Title over the path of a folder the program may not open; the path follows below.</extracomment>
        <translation>Dieser Ordner konnte nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Folders in it could not be read:</source>
        <extracomment>Title over the paths of subfolders the program may not open.</extracomment>
        <translation>Ordner darin konnten nicht gelesen werden:</translation>
    </message>
</context>
<context>
    <name>QuilloryApplication</name>
    <message>
        <source>Reveal Diagnostic Log</source>
        <translation>Diagnoseprotokoll anzeigen</translation>
    </message>
    <message>
        <source>Preview generation keeps crashing and has been paused.</source>
        <translation>Die Erstellung der Vorschauen stürzt wiederholt ab und wurde angehalten.</translation>
    </message>
    <message>
        <source>Preview generation stays paused for this session.</source>
        <translation>Die Erstellung der Vorschauen bleibt für diese Sitzung angehalten.</translation>
    </message>
    <message>
        <source>Verification will be offered again on the next launch.</source>
        <translation>Die Überprüfung wird beim nächsten Start erneut angeboten.</translation>
    </message>
    <message>
        <source>Library not moved</source>
        <translation>Bibliothek nicht verschoben</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Title of a message box (noun).</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the technical description of the error (usually English).</extracomment>
        <translation>Unbehandelte Ausnahme abgefangen:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Please report this problem to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Bitte melden Sie dieses Problem an &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>Unbehandelte Ausnahme unbekannten Typs abgefangen.</translation>
    </message>
    <message>
        <source>Preview generation paused</source>
        <translation>Vorschauerstellung angehalten</translation>
    </message>
    <message>
        <source>Please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address.</extracomment>
        <translation>Bitte wenden Sie sich an %1.</translation>
    </message>
</context>
<context>
    <name>ReadFailureNote</name>
    <message>
        <source>Cannot be read: %1</source>
        <extracomment>Said of a design in its tile&apos;s tooltip, under the file name, and in the Properties box; %1 is the reason, often the system&apos;s own words (&quot;Permission denied&quot;).</extracomment>
        <translation>Kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>%1 is already running (process %2) but does not respond. End that process and start the program again.</source>
        <extracomment>Shown in a message box and written to the terminal. %1 is the program&apos;s name, %2 the number of its process.</extracomment>
        <translation>%1 läuft bereits (Prozess %2), reagiert aber nicht. Beenden Sie diesen Prozess und starten Sie das Programm erneut.</translation>
    </message>
</context>
<context>
    <name>SizeFilterPanel</name>
    <message>
        <source>Width (%1):</source>
        <extracomment>%1 is the unit symbol, &quot;mm&quot; or &quot;in&quot;.</extracomment>
        <translation>Breite (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <extracomment>%1 is the unit symbol, &quot;mm&quot; or &quot;in&quot;.</extracomment>
        <translation>Höhe (%1):</translation>
    </message>
    <message>
        <source>include rotated designs</source>
        <extracomment>Size filter: also count designs that fit when turned by 90 degrees.</extracomment>
        <translation>Gedrehte Stickmuster einbeziehen</translation>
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
        <translation>Wird vorbereitet…</translation>
    </message>
    <message>
        <source>Importing designs %1 of %2</source>
        <extracomment>Status bar, beside a small progress bar: %1 designs of %2 have their previews.</extracomment>
        <translation>Stickmuster werden importiert: %1 von %2</translation>
    </message>
</context>
<context>
    <name>TagLabel</name>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on all selected files.</source>
        <translation>Der Tag &lt;b&gt;%1&lt;/b&gt; ist allen ausgewählten Dateien zugewiesen.</translation>
    </message>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on some of the selected files.</source>
        <translation>Der Tag &lt;b&gt;%1&lt;/b&gt; ist einigen der ausgewählten Dateien zugewiesen.</translation>
    </message>
    <message>
        <source>Remove tag &lt;b&gt;%1&lt;/b&gt; from all selected files</source>
        <translation>Tag &lt;b&gt;%1&lt;/b&gt; von allen ausgewählten Dateien entfernen</translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message>
        <source>- untagged files -</source>
        <extracomment>Second row of the tag list: shows the designs that have no tag.</extracomment>
        <translation>- Dateien ohne Tag -</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <extracomment>Context menu of a tag; %1 is the tag&apos;s name.</extracomment>
        <translation>„%1“ entfernen</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos;</source>
        <extracomment>Context menu of a tag; %1 is the tag&apos;s name.</extracomment>
        <translation>„%1“ umbenennen</translation>
    </message>
    <message numerus="yes">
        <source>Remove %Ln tags</source>
        <translation>
            <numerusform>%Ln Tag entfernen</numerusform>
            <numerusform>%Ln Tags entfernen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagWidget</name>
    <message>
        <source>Add</source>
        <extracomment>Button beside the tag field: adds the tag to the selected designs (verb).</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select an existing tag from the drop down list or enter a new tag. The tag is added to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wählen Sie einen vorhandenen Tag aus der Liste aus oder geben Sie einen neuen Tag ein. Der Tag wird allen ausgewählten Dateien hinzugefügt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add tag to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tag allen ausgewählten Dateien hinzufügen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Dieser Tag-Name ist nicht zulässig.</translation>
    </message>
    <message>
        <source>add tag &apos;%1&apos;</source>
        <translation>Tag „%1“ hinzufügen</translation>
    </message>
    <message>
        <source>remove tag &apos;%1&apos;</source>
        <translation>Tag „%1“ entfernen</translation>
    </message>
</context>
<context>
    <name>TagsBox</name>
    <message>
        <source>Tags</source>
        <extracomment>Title of the side bar box that lists the tags (noun, plural).</extracomment>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Add tag</source>
        <extracomment>Tooltip of an icon button in the Tags box title: creates a new tag.</extracomment>
        <translation>Tag hinzufügen</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Tag entfernen</translation>
    </message>
    <message>
        <source>Rename tag</source>
        <translation>Tag umbenennen</translation>
    </message>
    <message>
        <source>Remove all unused tags</source>
        <translation>Alle unbenutzten Tags entfernen</translation>
    </message>
    <message>
        <source>Show all</source>
        <extracomment>Tooltip of an icon button in the Tags box title: clears the tag filter.</extracomment>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Empty tag name not allowed!</source>
        <translation>Der Tag-Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Dieser Tag-Name ist nicht zulässig.</translation>
    </message>
    <message>
        <source>Tag with this name already exists!</source>
        <translation>Ein Tag mit diesem Namen ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>rename tag</source>
        <translation>Tag umbenennen</translation>
    </message>
    <message>
        <source>Deleting the tag will also remove it from these files. Continue?</source>
        <translation>Beim Löschen wird der Tag auch von diesen Dateien entfernt. Fortfahren?</translation>
    </message>
    <message>
        <source>%1 to combine tags</source>
        <extracomment>Tip under the tag list; %1 is the click that adds to a selection (&quot;Ctrl-click&quot;).</extracomment>
        <translation>Mit %1 Tags kombinieren</translation>
    </message>
    <message>
        <source>Hide this tip</source>
        <translation>Diesen Tipp ausblenden</translation>
    </message>
    <message numerus="yes">
        <source>The selected tags are attached to %Ln files and will also be removed from them.</source>
        <translation>
            <numerusform>Die ausgewählten Tags sind %Ln Datei zugewiesen und werden auch dort entfernt.</numerusform>
            <numerusform>Die ausgewählten Tags sind %Ln Dateien zugewiesen und werden auch dort entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln tags?</source>
        <translation>
            <numerusform>%Ln Tag löschen?</numerusform>
            <numerusform>%Ln Tags löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tag is attached to %Ln files</source>
        <translation>
            <numerusform>Dieser Tag ist %Ln Datei zugewiesen</numerusform>
            <numerusform>Dieser Tag ist %Ln Dateien zugewiesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln unused tags?</source>
        <translation>
            <numerusform>%Ln unbenutzten Tag löschen?</numerusform>
            <numerusform>%Ln unbenutzte Tags löschen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ThreadPool</name>
    <message>
        <source>The thread pool has no free thread id left</source>
        <translation>Es ist keine freie Garn-ID mehr verfügbar</translation>
    </message>
    <message>
        <source>Corrupt project: duplicate thread id %1 in pool</source>
        <translation>Beschädigtes Projekt: Doppelte Garn-ID %1 in der Garnliste</translation>
    </message>
    <message>
        <source>Corrupt project: thread id %1 in pool is out of range</source>
        <translation>Beschädigtes Projekt: Garn-ID %1 in der Garnliste liegt außerhalb des gültigen Bereichs</translation>
    </message>
</context>
<context>
    <name>TrackingAgreementDialog</name>
    <message>
        <source>Data collection</source>
        <translation>Datenerfassung</translation>
    </message>
    <message>
        <source>Accept</source>
        <extracomment>Accepts the data-collection agreement.</extracomment>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Declines the data-collection agreement; data collection stays off.</extracomment>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>UndoRedoActions</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu entry: takes back the last change of tags, notes, favourites or folders.</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit menu entry: makes the change taken back by Undo again.</extracomment>
        <translation>&amp;Wiederholen</translation>
    </message>
</context>
<context>
    <name>VerificationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Submit files</source>
        <extracomment>Button: sends the listed design files to the maker, who uses them to fix the crash.</extracomment>
        <translation>Dateien senden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Verifying design files</source>
        <translation>Stickdateien werden überprüft</translation>
    </message>
    <message>
        <source>QuilloryOrganizer closed unexpectedly while generating previews.
Your design files are being checked — this happens only once.</source>
        <translation>QuilloryOrganizer wurde beim Erstellen der Vorschauen unerwartet beendet.
Ihre Stickdateien werden jetzt überprüft – dies geschieht nur einmal.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Parvane solely for debugging and fixing QuilloryOrganizer. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our privacy policy.</source>
        <translation>Beim Senden werden diese Stickdateien ausschließlich zur Fehlersuche und -behebung in QuilloryOrganizer an Parvane übermittelt. Wir verwenden sie für keinen anderen Zweck. Die Dateien werden über eine verschlüsselte Verbindung übertragen und gemäß unserer Datenschutzerklärung verarbeitet.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Parvane solely for debugging and fixing QuilloryOrganizer. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our &lt;a href=&quot;%1&quot;&gt;privacy policy&lt;/a&gt;.</source>
        <translation>Beim Senden werden diese Stickdateien ausschließlich zur Fehlersuche und -behebung in QuilloryOrganizer an Parvane übermittelt. Wir verwenden sie für keinen anderen Zweck. Die Dateien werden über eine verschlüsselte Verbindung übertragen und gemäß unserer &lt;a href=&quot;%1&quot;&gt;Datenschutzerklärung&lt;/a&gt; verarbeitet.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%Ln Stickdatei hat die Vorschauerstellung zum Absturz gebracht und wurde übersprungen.</numerusform>
            <numerusform>%Ln Stickdateien haben die Vorschauerstellung zum Absturz gebracht und wurden übersprungen.</numerusform>
        </translation>
    </message>
</context>
</TS>
