<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>BackgroundImportHelpProvider</name>
    <message>
        <source>We&apos;re importing your designs — feel free to start browsing right away! Things may feel a little slow until everything is ready, and the size filters switch on once all files are imported. You can even close the app in the meantime; importing simply picks up again the next time you open it.</source>
        <translation>We importeren je ontwerpen — je kunt meteen beginnen met bladeren! Zolang nog niet alles klaar is, kan het programma wat trager aanvoelen, en de groottefilters worden ingeschakeld zodra alle bestanden zijn geïmporteerd. Je kunt het programma intussen zelfs sluiten; het importeren gaat gewoon verder wanneer je het de volgende keer opent.</translation>
    </message>
</context>
<context>
    <name>CatalogExportController</name>
    <message>
        <source>Nothing to export</source>
        <translation>Niets om te exporteren</translation>
    </message>
    <message>
        <source>The chosen set holds no designs. Choose other designs for the catalog.</source>
        <translation>De gekozen groep bevat geen ontwerpen. Kies andere ontwerpen voor de catalogus.</translation>
    </message>
    <message>
        <source>No valid design to export</source>
        <translation>Geen geldig ontwerp om te exporteren</translation>
    </message>
    <message>
        <source>Some designs could not be read</source>
        <translation>Sommige ontwerpen konden niet worden gelezen</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <extracomment>File type in the save dialog.</extracomment>
        <translation>PDF-bestanden</translation>
    </message>
    <message>
        <source>Save Catalog as PDF</source>
        <translation>Catalogus opslaan als PDF</translation>
    </message>
    <message>
        <source>The catalog could not be drawn.</source>
        <translation>De catalogus kon niet worden getekend.</translation>
    </message>
    <message>
        <source>Embroidery pattern catalog</source>
        <extracomment>The title stored in the PDF file, shown by PDF viewers.</extracomment>
        <translation>Catalogus van borduurontwerpen</translation>
    </message>
    <message>
        <source>The catalog could not be saved.</source>
        <translation>De catalogus kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The catalog could not be printed.</source>
        <extracomment>Followed by the printer&apos;s name.</extracomment>
        <translation>De catalogus kon niet worden afgedrukt.</translation>
    </message>
    <message numerus="yes">
        <source>None of the %Ln chosen designs could be read, so the catalog would be empty.</source>
        <translation>
            <numerusform>Het gekozen ontwerp kon niet worden gelezen, dus de catalogus zou leeg zijn.</numerusform>
            <numerusform>Geen van de %Ln gekozen ontwerpen kon worden gelezen, dus de catalogus zou leeg zijn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %1 designs could not be read and are left out of the catalog.</source>
        <extracomment>%Ln is the number of designs left out, %1 the number of all chosen.</extracomment>
        <translation>
            <numerusform>%Ln van de %1 ontwerpen kon niet worden gelezen en is uit de catalogus weggelaten.</numerusform>
            <numerusform>%Ln van de %1 ontwerpen konden niet worden gelezen en zijn uit de catalogus weggelaten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogExportDialog</name>
    <message>
        <source>Export Catalog</source>
        <translation>Catalogus exporteren</translation>
    </message>
    <message>
        <source>Designs</source>
        <extracomment>Title of the box that chooses which designs go into the catalog (noun, plural).</extracomment>
        <translation>Ontwerpen</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformaat</translation>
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
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message numerus="yes">
        <source>All designs (%Ln)</source>
        <extracomment>The number in parentheses counts the designs of this choice.</extracomment>
        <translation>
            <numerusform>Alle ontwerpen (%Ln)</numerusform>
            <numerusform>Alle ontwerpen (%Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Currently visible designs (%Ln)</source>
        <extracomment>The designs that the filters leave in the grid; the number counts them.</extracomment>
        <translation>
            <numerusform>Nu zichtbare ontwerpen (%Ln)</numerusform>
            <numerusform>Nu zichtbare ontwerpen (%Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected designs (%Ln)</source>
        <translation>
            <numerusform>Geselecteerde ontwerpen (%Ln)</numerusform>
            <numerusform>Geselecteerde ontwerpen (%Ln)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogRenderer</name>
    <message>
        <source>Exporting embroidery pattern %1/%2...</source>
        <extracomment>Progress text: the number of the design being drawn and the number of all.</extracomment>
        <translation>Borduurontwerp %1/%2 exporteren...</translation>
    </message>
</context>
<context>
    <name>ColorsBox</name>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Kleurnaam</translation>
    </message>
    <message>
        <source>Chart</source>
        <extracomment>Column header: the thread maker&apos;s colour chart of the colour.</extracomment>
        <translation>Kleurenkaart</translation>
    </message>
    <message>
        <source>undefined</source>
        <extracomment>A thread without a colour name or chart in the design file.</extracomment>
        <translation>onbekend</translation>
    </message>
</context>
<context>
    <name>DataModelReader</name>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>Kan bestand &apos;%1&apos; niet openen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid QuilloryOrganizer project file</source>
        <translation>&apos;%1&apos; is geen geldig QuilloryOrganizer-projectbestand</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a &apos;%2&apos; file, not a QuilloryOrganizer project</source>
        <translation>&apos;%1&apos; is een &apos;%2&apos;-bestand, geen QuilloryOrganizer-project</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses text schema %2; this build reads up to schema %3.</source>
        <translation>&apos;%1&apos; gebruikt tekstschema %2; deze versie leest tot en met schema %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuilloryOrganizer project file</source>
        <translation>&apos;%1&apos; is geen QuilloryOrganizer-projectbestand</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no valid format version</source>
        <translation>&apos;%1&apos; heeft geen geldige formaatversie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses project format %2; this build reads up to format %3.</source>
        <translation>&apos;%1&apos; gebruikt projectformaat %2; deze versie leest tot en met formaat %3.</translation>
    </message>
    <message>
        <source>XML parser error: %1</source>
        <translation>XML-parserfout: %1</translation>
    </message>
    <message>
        <source>XML parser error: %1 (line %2)</source>
        <translation>XML-parserfout: %1 (regel %2)</translation>
    </message>
    <message>
        <source>This file cannot be loaded because it was created with a newer version of QuilloryOrganizer</source>
        <translation>Dit bestand kan niet worden geladen, omdat het met een nieuwere versie van QuilloryOrganizer is gemaakt</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Onbekend lijstelement &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%Ln designs selected</source>
        <extracomment>Greyed heading of the design menu when several designs are selected.</extracomment>
        <translation>
            <numerusform>%Ln ontwerp geselecteerd</numerusform>
            <numerusform>%Ln ontwerpen geselecteerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln folders)</source>
        <extracomment>Design menu entry when the designs lie in several folders: %1 is the entry that shows them in the file manager, the count is how many folders will open.</extracomment>
        <translation>
            <numerusform>%1 (%Ln map)</numerusform>
            <numerusform>%1 (%Ln mappen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <extracomment>Design menu entry: opens the design file in the application the system associates with it.</extracomment>
        <translation>Openen met standaardprogramma</translation>
    </message>
    <message>
        <source>Go to Folder</source>
        <translation>Naar map gaan</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>“%1” is niet meer te vinden.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln design(s) could not be opened.</source>
        <translation>
            <numerusform>%Ln ontwerp kon niet worden geopend.</numerusform>
            <numerusform>%Ln ontwerpen konden niet worden geopend.</numerusform>
        </translation>
    </message>
    <message>
        <source>You do not have permission to read “%1”.</source>
        <translation>Je hebt geen toestemming om “%1” te lezen.</translation>
    </message>
    <message>
        <source>No application is set up to open “%1”.</source>
        <translation>Er is geen toepassing ingesteld om “%1” te openen.</translation>
    </message>
    <message>
        <source>The desktop refused to open “%1”.</source>
        <translation>De bureaubladomgeving weigerde “%1” te openen.</translation>
    </message>
    <message>
        <source>Choose an application for embroidery files in your desktop&apos;s settings, then try again.</source>
        <translation>Kies in de instellingen van je bureaublad een toepassing voor borduurbestanden en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>DirectoriesBox</name>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>No folders yet</source>
        <translation>Nog geen mappen</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Map toevoegen</translation>
    </message>
</context>
<context>
    <name>DirectoryModel</name>
    <message>
        <source>%1 [missing]</source>
        <extracomment>A watched folder that is not on disk; %1 is its name.</extracomment>
        <translation>%1 [ontbreekt]</translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message>
        <source>Several folders are named &apos;%1&apos;</source>
        <translation>Er zijn meerdere mappen met de naam &apos;%1&apos;</translation>
    </message>
    <message>
        <source>To use it as the new location of the missing folder, select the missing folder in Folders and click &apos;Select New Location...&apos;</source>
        <extracomment>&apos;Folders&apos; is the title of the folder list in the left side bar and &apos;Select New Location...&apos; the button shown for a missing folder: use their translations.</extracomment>
        <translation>Om deze map als nieuwe locatie van de ontbrekende map te gebruiken, selecteer je de ontbrekende map in Mappen en klik je op &apos;Nieuwe locatie kiezen...&apos;</translation>
    </message>
    <message>
        <source>Add folder &apos;%1&apos; to your library?</source>
        <translation>Map &apos;%1&apos; aan je bibliotheek toevoegen?</translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation>Niets om toe te voegen</translation>
    </message>
    <message>
        <source>QuilloryOrganizer keeps your embroidery designs in order: drop design files or the folder containing them.</source>
        <translation>QuilloryOrganizer houdt je borduurontwerpen op orde: sleep ontwerpbestanden of de map waarin ze staan hierheen.</translation>
    </message>
    <message>
        <source>Supported formats: %1</source>
        <translation>Ondersteunde formaten: %1</translation>
    </message>
    <message numerus="yes">
        <source>It contains %Ln+ designs.</source>
        <extracomment>The count stopped early: the folder holds at least this many designs.</extracomment>
        <translation>
            <numerusform>De map bevat %Ln+ ontwerpen.</numerusform>
            <numerusform>De map bevat %Ln+ ontwerpen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It contains %Ln designs.</source>
        <translation>
            <numerusform>De map bevat %Ln ontwerp.</numerusform>
            <numerusform>De map bevat %Ln ontwerpen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message>
        <source>Add folders</source>
        <translation>Mappen toevoegen</translation>
    </message>
    <message>
        <source>Add the folders containing the dropped designs to your library?</source>
        <translation>De mappen waarin de gesleepte ontwerpen staan aan je bibliotheek toevoegen?</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button (verb): add the checked folders to the library.</extracomment>
        <translation>Toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln+ designs)</source>
        <extracomment>%1 is a folder&apos;s name; the count stopped early, the folder holds at least this many.</extracomment>
        <translation>
            <numerusform>%1 (%Ln+ ontwerpen)</numerusform>
            <numerusform>%1 (%Ln+ ontwerpen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln designs)</source>
        <extracomment>%1 is a folder&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 (%Ln ontwerp)</numerusform>
            <numerusform>%1 (%Ln ontwerpen)</numerusform>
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
        <translation>Geen USB-stick gevonden</translation>
    </message>
    <message>
        <source>They may have been moved, renamed, deleted, or are on a drive that is not connected. Use Rescan to update your library.</source>
        <extracomment>&apos;Rescan&apos; is the entry of the File menu and the toolbar: use its translation.</extracomment>
        <translation>Ze zijn mogelijk verplaatst, hernoemd of verwijderd, of ze staan op een schijf die niet is aangesloten. Gebruik &apos;Opnieuw scannen&apos; om je bibliotheek bij te werken.</translation>
    </message>
    <message>
        <source>Each of them will be copied under a name of its own.</source>
        <translation>Ze worden elk onder een eigen naam gekopieerd.</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button (verb): copy the files to the chosen drive.</extracomment>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Replace the files on the drive, or keep both under different names?</source>
        <translation>De bestanden op de USB-stick vervangen, of beide behouden onder verschillende namen?</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <extracomment>Button: keep the files on the drive and copy the new ones under other names.</extracomment>
        <translation>Beide behouden</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button (verb): replace the files on the drive.</extracomment>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>The USB drive is full.</source>
        <translation>De USB-stick is vol.</translation>
    </message>
    <message>
        <source>%1 needed, %2 available.</source>
        <translation>%1 nodig, %2 beschikbaar.</translation>
    </message>
    <message>
        <source>Copying file %1...</source>
        <extracomment>Progress text; %1 is a file name.</extracomment>
        <translation>Bestand %1 kopiëren...</translation>
    </message>
    <message>
        <source>The file is no longer on your drive.</source>
        <translation>Het bestand staat niet meer op je schijf.</translation>
    </message>
    <message>
        <source>Copying was cancelled.</source>
        <translation>Het kopiëren is geannuleerd.</translation>
    </message>
    <message>
        <source>Use Rescan to update your library.</source>
        <extracomment>&apos;Rescan&apos; is the entry of the File menu and the toolbar: use its translation.</extracomment>
        <translation>Gebruik &apos;Opnieuw scannen&apos; om je bibliotheek bij te werken.</translation>
    </message>
    <message>
        <source>The USB drive is no longer available.</source>
        <translation>De USB-stick is niet meer beschikbaar.</translation>
    </message>
    <message>
        <source>Re-connect the drive and try again.</source>
        <translation>Sluit de stick opnieuw aan en probeer het nog eens.</translation>
    </message>
    <message>
        <source>The USB drive is write-protected.</source>
        <translation>De USB-stick is tegen schrijven beveiligd.</translation>
    </message>
    <message>
        <source>Check the write-protection switch on the drive.</source>
        <translation>Controleer het schuifje voor schrijfbeveiliging op de stick.</translation>
    </message>
    <message>
        <source>Not enough free space on the USB drive.</source>
        <translation>Niet genoeg vrije ruimte op de USB-stick.</translation>
    </message>
    <message>
        <source>%1 is blocking QuilloryOrganizer from writing to the USB drive.</source>
        <extracomment>%1 is &quot;your system&quot; (translated on its own), its first letter made upper case.</extracomment>
        <translation>%1 verhindert dat QuilloryOrganizer naar de USB-stick schrijft.</translation>
    </message>
    <message>
        <source>Check that the drive is mounted with write access for your user.</source>
        <translation>Controleer of de stick met schrijfrechten voor je gebruikersaccount is aangekoppeld.</translation>
    </message>
    <message>
        <source>The files could not be copied.</source>
        <translation>De bestanden konden niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>Technical detail: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>Technisch detail: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be copied.</source>
        <translation>
            <numerusform>%Ln bestand wordt gekopieerd.</numerusform>
            <numerusform>%Ln bestanden worden gekopieerd.</numerusform>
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
            <numerusform>en nog %Ln bestand</numerusform>
            <numerusform>en nog %Ln bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%Ln bestand staat niet meer op je schijf.</numerusform>
            <numerusform>%Ln bestanden staan niet meer op je schijf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %Ln file(s)?</source>
        <translation>
            <numerusform>Het resterende bestand kopiëren?</numerusform>
            <numerusform>De resterende %Ln bestanden kopiëren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file name(s) are used by more than one selected design.</source>
        <translation>
            <numerusform>%Ln bestandsnaam wordt door meer dan één geselecteerd ontwerp gebruikt.</numerusform>
            <numerusform>%Ln bestandsnamen worden door meer dan één geselecteerd ontwerp gebruikt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) already exist on the USB drive.</source>
        <translation>
            <numerusform>%Ln bestand bestaat al op de USB-stick.</numerusform>
            <numerusform>%Ln bestanden bestaan al op de USB-stick.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) were not copied.</source>
        <translation>
            <numerusform>%Ln bestand is niet gekopieerd.</numerusform>
            <numerusform>%Ln bestanden zijn niet gekopieerd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) were copied successfully.</source>
        <translation>
            <numerusform>%Ln bestand is met succes gekopieerd.</numerusform>
            <numerusform>%Ln bestanden zijn met succes gekopieerd.</numerusform>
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
            <numerusform>Nog %Ln bestand is niet gekopieerd.</numerusform>
            <numerusform>Nog %Ln bestanden zijn niet gekopieerd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be copied.</source>
        <translation>
            <numerusform>%Ln bestand kon niet worden gekopieerd.</numerusform>
            <numerusform>%Ln bestanden konden niet worden gekopieerd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy embroidery files to USB</source>
        <translation>Borduurbestanden naar USB-stick kopiëren</translation>
    </message>
    <message>
        <source>Select target:</source>
        <extracomment>Label of the list of USB drives.</extracomment>
        <translation>Doel kiezen:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>change notes</source>
        <translation>notities wijzigen</translation>
    </message>
    <message>
        <source>update file tags</source>
        <translation>tags van bestand bijwerken</translation>
    </message>
    <message>
        <source>add tag</source>
        <translation>tag toevoegen</translation>
    </message>
    <message>
        <source>remove tag</source>
        <translation>tag verwijderen</translation>
    </message>
    <message>
        <source>mark as favorite</source>
        <translation>als favoriet markeren</translation>
    </message>
    <message>
        <source>clear favorite flag</source>
        <translation>favorietmarkering wissen</translation>
    </message>
</context>
<context>
    <name>FileSync</name>
    <message>
        <source>Importer error:</source>
        <translation>Importfout:</translation>
    </message>
    <message>
        <source>Checking designs %1 of %2</source>
        <translation>Ontwerpen controleren: %1 van %2</translation>
    </message>
    <message>
        <source>Matching %1</source>
        <translation>%1 vergelijken</translation>
    </message>
    <message>
        <source>Reconnecting %1</source>
        <translation>%1 opnieuw koppelen</translation>
    </message>
    <message>
        <source>Aborting...</source>
        <extracomment>Progress text while a cancelled scan stops.</extracomment>
        <translation>Afbreken...</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <extracomment>Progress text; %1 is a file name.</extracomment>
        <translation>%1 laden</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Size</source>
        <extracomment>Button that opens the filter by design size (width and height).</extracomment>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Available once importing finishes</source>
        <translation>Beschikbaar zodra het importeren klaar is</translation>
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
        <translation>Type:</translation>
    </message>
    <message>
        <source>Text:</source>
        <extracomment>Label of the search field: designs whose name contains this text.</extracomment>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Show only favorites</source>
        <extracomment>Tooltip of the star button of the filter bar; it can be switched on and off.</extracomment>
        <translation>Alleen favorieten tonen</translation>
    </message>
    <message>
        <source>Refresh the designs shown</source>
        <extracomment>Tooltip of the filter bar&apos;s refresh button: the grid is filtered anew.</extracomment>
        <translation>Getoonde ontwerpen vernieuwen</translation>
    </message>
</context>
<context>
    <name>FolderActionsMenu</name>
    <message>
        <source>Open in %1</source>
        <extracomment>Folder menu entry; %1 is &quot;file manager&quot;.</extracomment>
        <translation>Openen in %1</translation>
    </message>
</context>
<context>
    <name>FolderHintImage</name>
    <message>
        <source>Documents</source>
        <comment>example parent folder in the first-start illustration</comment>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>My Embroidery Files</source>
        <comment>the folder the user should select, in the first-start illustration</comment>
        <translation>Mijn borduurbestanden</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Bloemen</translation>
    </message>
    <message>
        <source>Animals</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Dieren</translation>
    </message>
    <message>
        <source>Select this folder</source>
        <comment>callout in the first-start illustration</comment>
        <translation>Selecteer deze map</translation>
    </message>
</context>
<context>
    <name>InstallationMigration</name>
    <message>
        <source>Your library stays in &quot;%1&quot;: it could not be moved to &quot;%2&quot;.</source>
        <translation>Je bibliotheek blijft in &quot;%1&quot;: verplaatsen naar &quot;%2&quot; is niet gelukt.</translation>
    </message>
</context>
<context>
    <name>LibraryOperations</name>
    <message>
        <source>QuilloryOrganizer Backup files</source>
        <translation>QuilloryOrganizer-back-upbestanden</translation>
    </message>
    <message>
        <source>Select the folder with your embroidery files</source>
        <translation>Selecteer de map met je borduurbestanden</translation>
    </message>
    <message>
        <source>Subfolders cannot be removed</source>
        <translation>Submappen kunnen niet worden verwijderd</translation>
    </message>
    <message>
        <source>Select the top-level folder to remove it.</source>
        <translation>Selecteer de bovenste map om die te verwijderen.</translation>
    </message>
    <message>
        <source>Remove selected folder from list?</source>
        <extracomment>The folder stays on disk; only the library stops watching it.</extracomment>
        <translation>Geselecteerde map uit de lijst verwijderen?</translation>
    </message>
    <message numerus="yes">
        <source>Remove them from your QuilloryOrganizer library? This will also remove tags, notes, and favorites for these files.</source>
        <extracomment>Follows &quot;%Ln file(s) are no longer accessible.&quot;; one file is &quot;it&quot; and &quot;this file&quot;.</extracomment>
        <translation>
            <numerusform>Uit je QuilloryOrganizer-bibliotheek verwijderen? Hiermee worden ook de tags, notities en favorieten van dit bestand verwijderd.</numerusform>
            <numerusform>Uit je QuilloryOrganizer-bibliotheek verwijderen? Hiermee worden ook de tags, notities en favorieten van deze bestanden verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select New Location</source>
        <translation>Nieuwe locatie kiezen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your library</source>
        <translation>&apos;%1&apos; staat al in je bibliotheek</translation>
    </message>
    <message>
        <source>Use &apos;%1&apos; as the new location of &apos;%2&apos;?</source>
        <extracomment>%1 is the folder just chosen, %2 the missing folder of the library.</extracomment>
        <translation>&apos;%1&apos; gebruiken als nieuwe locatie van &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: take the chosen folder as the missing folder&apos;s new location.</extracomment>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Add as New Folder</source>
        <translation>Als nieuwe map toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Back-up mislukt</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Back-up maken</translation>
    </message>
    <message>
        <source>Could not create backup file.</source>
        <translation>Kan het back-upbestand niet maken.</translation>
    </message>
    <message>
        <source>Save Library Backup</source>
        <translation>Back-up van bibliotheek opslaan</translation>
    </message>
    <message>
        <source>Could not write the backup to that location.</source>
        <translation>Kan de back-up niet naar die locatie schrijven.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Back-up herstellen</translation>
    </message>
    <message>
        <source>Restore backup?</source>
        <translation>Back-up herstellen?</translation>
    </message>
    <message>
        <source>This will replace your current configuration with the backup.</source>
        <translation>Hiermee wordt je huidige configuratie vervangen door de back-up.</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Herstellen mislukt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%Ln bestand is niet meer toegankelijk.</numerusform>
            <numerusform>%Ln bestanden zijn niet meer toegankelijk.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln new design(s) will be added.</source>
        <translation>
            <numerusform>%Ln nieuw ontwerp wordt toegevoegd.</numerusform>
            <numerusform>%Ln nieuwe ontwerpen worden toegevoegd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln missing design(s) will be removed.</source>
        <translation>
            <numerusform>%Ln ontbrekend ontwerp wordt verwijderd.</numerusform>
            <numerusform>%Ln ontbrekende ontwerpen worden verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>Below a list of folders that could not be read.</extracomment>
        <translation>
            <numerusform>en nog %Ln</numerusform>
            <numerusform>en nog %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s) could not be read.</source>
        <translation>
            <numerusform>%Ln map kon niet worden gelezen.</numerusform>
            <numerusform>%Ln mappen konden niet worden gelezen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designs in them are not in your library or were not brought up to date. Check that you are allowed to open these folders.</source>
        <translation>
            <numerusform>De ontwerpen erin staan niet in je bibliotheek of zijn niet bijgewerkt. Controleer of je deze map mag openen.</numerusform>
            <numerusform>De ontwerpen erin staan niet in je bibliotheek of zijn niet bijgewerkt. Controleer of je deze mappen mag openen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocaleAwareFunctions</name>
    <message>
        <source>%1mm x %2mm</source>
        <extracomment>A design&apos;s width and height in millimetres, in the grid under the design&apos;s name, in the properties box and on the cards of the PDF catalog.</extracomment>
        <translation>%1 mm x %2 mm</translation>
    </message>
    <message>
        <source>%1&quot; x %2&quot;</source>
        <extracomment>A design&apos;s width and height in inches (one decimal, each followed by an inch mark), in the grid under the design&apos;s name and in the properties box.</extracomment>
        <translation>%1&quot; x %2&quot;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Failed to load configuration:</source>
        <extracomment>Followed by the reader&apos;s error and the path of the library file.</extracomment>
        <translation>Kan de configuratie niet laden:</translation>
    </message>
    <message>
        <source>To start fresh, delete this file and restart the application.
This will remove your folder list, tags, and favorites.</source>
        <translation>Verwijder dit bestand en start het programma opnieuw om met een schone lei te beginnen.
Je lijst met mappen, tags en favorieten gaat daarbij verloren.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): keep it short.</extracomment>
        <translation>Map &amp;toevoegen...</translation>
    </message>
    <message>
        <source>&amp;Remove folder</source>
        <extracomment>Menu entry and toolbar button (text under the icon): keep it short.</extracomment>
        <translation>Map &amp;verwijderen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <extracomment>Toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>&amp;Zoom out</source>
        <extracomment>Toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Copy to USB</source>
        <extracomment>Toolbar button (text under the icon) and menu entry: copies the selected design files to a USB stick.</extracomment>
        <translation>Naar USB kopiëren</translation>
    </message>
    <message>
        <source>Re&amp;scan</source>
        <extracomment>Menu entry and toolbar button (text under the icon): looks for new, changed and missing designs in the library&apos;s folders.</extracomment>
        <translation>Opnieuw &amp;scannen</translation>
    </message>
    <message>
        <source>Re&amp;load all files</source>
        <translation>Alle bestanden opnieuw &amp;laden</translation>
    </message>
    <message>
        <source>Create &amp;Backup...</source>
        <translation>&amp;Back-up maken...</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup...</source>
        <translation>Back-up &amp;herstellen...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): saves the catalog of designs as a PDF.</extracomment>
        <translation>Opslaan als PDF...</translation>
    </message>
    <message>
        <source>Print catalog...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): prints the catalog of designs.</extracomment>
        <translation>Catalogus afdrukken...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The name of the window&apos;s toolbar.</extracomment>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library — will retry on the next change.</source>
        <extracomment>Status bar message; the library is saved again after the user&apos;s next change.</extracomment>
        <translation>Kan je bibliotheek niet opslaan — nieuwe poging bij de volgende wijziging.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library</source>
        <translation>Kan je bibliotheek niet opslaan</translation>
    </message>
    <message>
        <source>Your library could not be saved.</source>
        <translation>Je bibliotheek kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <extracomment>Button: try to save the library again.</extracomment>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Save a Backup…</source>
        <translation>Back-up opslaan…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Afsluiten zonder opslaan</translation>
    </message>
    <message>
        <source>No embroidery files selected!</source>
        <translation>Geen borduurbestanden geselecteerd!</translation>
    </message>
    <message>
        <source>Please select the files you want to copy to your USB drive.</source>
        <translation>Selecteer de bestanden die je naar je USB-stick wilt kopiëren.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open your library</source>
        <translation>Kan je bibliotheek niet openen</translation>
    </message>
    <message>
        <source>Your library is kept in this folder, which cannot be opened:</source>
        <extracomment>Followed by the path of the folder and the system&apos;s reason.</extracomment>
        <translation>Je bibliotheek staat in deze map, die niet kan worden geopend:</translation>
    </message>
    <message>
        <source>Connect the drive that holds it or make the folder accessible, then start the application again.</source>
        <translation>Sluit het station aan waarop de map staat of maak de map toegankelijk, en start het programma daarna opnieuw.</translation>
    </message>
    <message>
        <source>Solve the problem and try again, or save a backup of your library to another location.</source>
        <extracomment>Below the system&apos;s reason why the library could not be saved.</extracomment>
        <translation>Los het probleem op en probeer het opnieuw, of sla een back-up van je bibliotheek op een andere locatie op.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln change(s) to designs no longer in your library can no longer be undone.</source>
        <extracomment>Status bar note after designs left the library (a rescan removed files that are gone); their earlier changes left the Undo history with them.</extracomment>
        <translation>
            <numerusform>%Ln wijziging aan ontwerpen die niet meer in je bibliotheek staan, kan niet meer ongedaan worden gemaakt.</numerusform>
            <numerusform>%Ln wijzigingen aan ontwerpen die niet meer in je bibliotheek staan, kunnen niet meer ongedaan worden gemaakt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>file manager</source>
        <extracomment>The desktop&apos;s program that shows folders and files; put into texts such as &quot;Open in %1&quot;.</extracomment>
        <translation>bestandsbeheerder</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Menu entry and button: shows the selected files in the desktop&apos;s file manager.</extracomment>
        <translation>Tonen in bestandsbeheerder</translation>
    </message>
    <message>
        <source>Ctrl-click</source>
        <extracomment>The click that adds an item to a selection; put into &quot;%1 to combine tags&quot;.</extracomment>
        <translation>Ctrl-klik</translation>
    </message>
    <message>
        <source>your system</source>
        <extracomment>The system as a whole; the subject of sentences such as &quot;%1 is blocking QuilloryOrganizer from writing to the USB drive.&quot;, with its first letter made upper case there.</extracomment>
        <translation>je systeem</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System language</source>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>Our privacy policy explains how the data is used.</source>
        <translation>In ons privacybeleid lees je hoe de gegevens worden gebruikt.</translation>
    </message>
    <message>
        <source>Our &lt;a href=&quot;%1&quot;&gt;privacy policy&lt;/a&gt; explains how the data is used.</source>
        <translation>In ons &lt;a href=&quot;%1&quot;&gt;privacybeleid&lt;/a&gt; lees je hoe de gegevens worden gebruikt.</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Taal gewijzigd</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Start het programma opnieuw om de nieuwe taal toe te passen.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>use imperial units (inch)</source>
        <translation>Imperiale eenheden gebruiken (inch)</translation>
    </message>
    <message>
        <source>Tags, notes and design previews are stored in this directory:</source>
        <translation>Tags, notities en voorbeelden van ontwerpen worden in deze map opgeslagen:</translation>
    </message>
    <message>
        <source>Open...</source>
        <extracomment>Button under the data folder&apos;s path: shows that folder in the file manager.</extracomment>
        <translation>Openen...</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Tab title: the general settings.</extracomment>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>&lt;b&gt;QuilloryOrganizer updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Updates van QuilloryOrganizer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch op updates controleren</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Bèta-updates opnemen (altijd ingeschakeld voor bètaversies)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Help us improve QuilloryOrganizer&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enabling this option transmits the following data. No private or personal data is transferred.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Number of processor cores, memory, display size&lt;/li&gt;&lt;li&gt;Operating system (type, version)&lt;/li&gt;&lt;li&gt;Application version and timings&lt;/li&gt;&lt;li&gt;Anonymous usage events (screens, widgets)&lt;/li&gt;&lt;li&gt;Random user identifier: %1&lt;/li&gt;&lt;li&gt;Days since the application was installed&lt;/li&gt;&lt;li&gt;File information (format, number of stitches)&lt;/li&gt;&lt;li&gt;Do-not-track status&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <extracomment>Rich text. %1 is the random user identifier, %2 the closing sentence about the privacy policy (translated on its own).</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Help ons QuilloryOrganizer te verbeteren&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Als je deze optie inschakelt, worden de volgende gegevens verzonden. Er worden geen privé- of persoonsgegevens overgedragen.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Aantal processorkernen, geheugen, schermgrootte&lt;/li&gt;&lt;li&gt;Besturingssysteem (type, versie)&lt;/li&gt;&lt;li&gt;Programmaversie en tijdmetingen&lt;/li&gt;&lt;li&gt;Anonieme gebruiksgebeurtenissen (schermen, widgets)&lt;/li&gt;&lt;li&gt;Willekeurige gebruikers-ID: %1&lt;/li&gt;&lt;li&gt;Aantal dagen sinds de installatie van het programma&lt;/li&gt;&lt;li&gt;Bestandsinformatie (formaat, aantal steken)&lt;/li&gt;&lt;li&gt;Do-not-track-status&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Gegevensverzameling inschakelen</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <extracomment>Tab title; &quot;&amp;&amp;&quot; shows as a single &quot;&amp;&quot;.</extracomment>
        <translation>Updates &amp;&amp; privacy</translation>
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
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>larger than any design file</source>
        <translation>groter dan welk borduurbestand ook</translation>
    </message>
    <message>
        <source>reading it did not finish in time; its drive may be slow or unreachable</source>
        <translation>het lezen werd niet op tijd voltooid; het station is misschien traag of onbereikbaar</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Undo and Redo are not available until this is done.</source>
        <extracomment>Shown in the progress sheet when Undo or Redo is pressed while an operation on the library (a scan, a restore...) runs.</extracomment>
        <translation>Ongedaan maken en Opnieuw zijn pas beschikbaar als dit klaar is.</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>kan eigenschap niet aan lijst toevoegen (verwachte itemtag &apos;%1&apos;): verkeerd type</translation>
    </message>
    <message>
        <source>new tag</source>
        <translation>nieuwe tag</translation>
    </message>
    <message>
        <source>remove tag</source>
        <translation>tag verwijderen</translation>
    </message>
    <message>
        <source>Corrupt project: file references unknown thread id %1</source>
        <translation>Beschadigd project: bestand verwijst naar onbekende garen-ID %1</translation>
    </message>
    <message>
        <source>Corrupt project: more than one record for the file %1</source>
        <translation>Beschadigd project: meer dan één record voor het bestand %1</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Preparing %1</source>
        <translation>%1 voorbereiden</translation>
    </message>
    <message>
        <source>Backup file is not a valid QuilloryOrganizer backup.</source>
        <translation>Het back-upbestand is geen geldige QuilloryOrganizer-back-up.</translation>
    </message>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>Kan bestand &apos;%1&apos; niet openen</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2</source>
        <translation>Kan bestand &apos;%1&apos; niet lezen: %2</translation>
    </message>
    <message>
        <source>This backup uses text schema %1; this build restores up to schema %2.</source>
        <translation>Deze back-up gebruikt tekstschema %1; deze versie herstelt tot en met schema %2.</translation>
    </message>
    <message>
        <source>This backup uses project format %1; this build restores up to format %2.</source>
        <translation>Deze back-up gebruikt projectformaat %1; deze versie herstelt tot en met formaat %2.</translation>
    </message>
    <message>
        <source>Cannot read backup file.</source>
        <translation>Kan het back-upbestand niet lezen.</translation>
    </message>
    <message>
        <source>Backup file does not contain project data.</source>
        <translation>Het back-upbestand bevat geen projectgegevens.</translation>
    </message>
    <message>
        <source>Cannot write project file.</source>
        <translation>Kan het projectbestand niet schrijven.</translation>
    </message>
    <message>
        <source>Cannot open the library folder %1: %2</source>
        <translation>De bibliotheekmap %1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>The library&apos;s data is %1, more than the %2 a backup can hold.</source>
        <translation>De gegevens van de bibliotheek zijn %1, meer dan de %2 die een back-up kan bevatten.</translation>
    </message>
    <message>
        <source>Cannot build the backup archive.</source>
        <translation>Kan het back-uparchief niet opbouwen.</translation>
    </message>
    <message>
        <source>The backup&apos;s library data is %1, more than the %2 a backup can hold.</source>
        <translation>De bibliotheekgegevens in de back-up zijn %1, meer dan de %2 die een back-up kan bevatten.</translation>
    </message>
    <message>
        <source>Cannot unpack the backup into the temporary folder %1: %2</source>
        <translation>Kan de back-up niet uitpakken in de tijdelijke map %1: %2</translation>
    </message>
    <message>
        <source>Backup file is damaged.</source>
        <extracomment>The backup archive was cut short (a copy or download that did not finish) or its contents are corrupted.</extracomment>
        <translation>Het back-upbestand is beschadigd.</translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Caption of the design&apos;s file name (noun).</extracomment>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Caption of the design&apos;s name as stored inside the design file.</extracomment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Caption of the design&apos;s width and height.</extracomment>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Steken</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notities:</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Tags:</translation>
    </message>
    <message>
        <source>none selected</source>
        <extracomment>Shown in place of the file name when no design or several designs are selected.</extracomment>
        <translation>niets geselecteerd</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A caption of the Properties box followed by its colon; %1 is &quot;File&quot;, &quot;Name&quot;, ...</extracomment>
        <translation>%1:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln geselecteerd</numerusform>
            <numerusform>%Ln geselecteerd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Flushing all settings</source>
        <translation>Alle instellingen worden gewist</translation>
    </message>
    <message>
        <source>any</source>
        <extracomment>First entry of the file-type and size lists: no limit, every value is shown.</extracomment>
        <translation>geen voorkeur</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Unit symbol: inches.</extracomment>
        <translation>in</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>w</source>
        <extracomment>Size filter tooltip: one-letter abbreviation of &quot;width&quot;.</extracomment>
        <translation>b</translation>
    </message>
    <message>
        <source>h</source>
        <extracomment>Size filter tooltip: one-letter abbreviation of &quot;height&quot;.</extracomment>
        <translation>h</translation>
    </message>
    <message>
        <source>- show all files -</source>
        <extracomment>First row of the tag list: shows the designs whatever their tags.</extracomment>
        <translation>- alle bestanden tonen -</translation>
    </message>
    <message>
        <source>&lt;enter tag name&gt;</source>
        <extracomment>Text of a new row in the tag list until the user types the tag&apos;s name.</extracomment>
        <translation>&lt;tagnaam invoeren&gt;</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Add the folder that contains your embroidery files</source>
        <translation>Voeg de map toe waarin je borduurbestanden staan</translation>
    </message>
    <message>
        <source>QuilloryOrganizer finds all designs in that folder and in all its subfolders.</source>
        <translation>QuilloryOrganizer vindt alle ontwerpen in die map en in alle submappen daarvan.</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Map toevoegen...</translation>
    </message>
    <message>
        <source>or drop files and folders here</source>
        <extracomment>Small line under the &quot;Add folder...&quot; button of the empty grid.</extracomment>
        <translation>of sleep bestanden en mappen hierheen</translation>
    </message>
    <message>
        <source>Select a folder to browse embroidery files</source>
        <translation>Selecteer een map om door borduurbestanden te bladeren</translation>
    </message>
    <message>
        <source>Folder not available:</source>
        <extracomment>Title over the path of a watched folder that is not on disk; the path follows below.</extracomment>
        <translation>Map niet beschikbaar:</translation>
    </message>
    <message>
        <source>%1 blocks access to this folder. Allow it for QuilloryOrganizer in Privacy &amp; Security.</source>
        <extracomment>%1 is &quot;your system&quot;, with a capital first letter.</extracomment>
        <translation>%1 blokkeert de toegang tot deze map. Sta QuilloryOrganizer toe in Privacy en beveiliging.</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>Privacyinstellingen openen</translation>
    </message>
    <message>
        <source>Select New Location...</source>
        <translation>Nieuwe locatie kiezen...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Uit bibliotheek verwijderen</translation>
    </message>
    <message>
        <source>This folder contains no embroidery files</source>
        <translation>Deze map bevat geen borduurbestanden</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Filters wissen</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln files are hidden by active filters</source>
        <translation>
            <numerusform>Het enige bestand wordt verborgen door actieve filters</numerusform>
            <numerusform>Alle %Ln bestanden worden verborgen door actieve filters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more files hidden by active filters</source>
        <extracomment>One line in a strip below the last row of the design grid.</extracomment>
        <translation>
            <numerusform>Nog %Ln bestand verborgen door actieve filters</numerusform>
            <numerusform>Nog %Ln bestanden verborgen door actieve filters</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder could not be read:</source>
        <extracomment>Title over the path of a folder the program may not open; the path follows below.</extracomment>
        <translation>Deze map kan niet worden gelezen:</translation>
    </message>
    <message>
        <source>Folders in it could not be read:</source>
        <extracomment>Title over the paths of subfolders the program may not open.</extracomment>
        <translation>Mappen erin konden niet worden gelezen:</translation>
    </message>
</context>
<context>
    <name>QuilloryApplication</name>
    <message>
        <source>Reveal Diagnostic Log</source>
        <translation>Diagnoselogboek tonen</translation>
    </message>
    <message>
        <source>Preview generation keeps crashing and has been paused.</source>
        <translation>Het maken van voorbeelden loopt steeds vast en is gepauzeerd.</translation>
    </message>
    <message>
        <source>Preview generation stays paused for this session.</source>
        <translation>Het maken van voorbeelden blijft in deze sessie gepauzeerd.</translation>
    </message>
    <message>
        <source>Verification will be offered again on the next launch.</source>
        <translation>De controle wordt bij de volgende start opnieuw aangeboden.</translation>
    </message>
    <message>
        <source>Library not moved</source>
        <translation>Bibliotheek niet verplaatst</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Title of a message box (noun).</extracomment>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the technical description of the error (usually English).</extracomment>
        <translation>Onverwerkte uitzondering opgevangen:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Please report this problem to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Meld dit probleem aan &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>Onverwerkte uitzondering van onbekend type opgevangen.</translation>
    </message>
    <message>
        <source>Preview generation paused</source>
        <translation>Maken van voorbeelden gepauzeerd</translation>
    </message>
    <message>
        <source>Please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address.</extracomment>
        <translation>Neem contact op met %1.</translation>
    </message>
</context>
<context>
    <name>ReadFailureNote</name>
    <message>
        <source>Cannot be read: %1</source>
        <extracomment>Said of a design in its tile&apos;s tooltip, under the file name, and in the Properties box; %1 is the reason, often the system&apos;s own words (&quot;Permission denied&quot;).</extracomment>
        <translation>Kan niet worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>%1 is already running (process %2) but does not respond. End that process and start the program again.</source>
        <extracomment>Shown in a message box and written to the terminal. %1 is the program&apos;s name, %2 the number of its process.</extracomment>
        <translation>%1 draait al (proces %2), maar reageert niet. Beëindig dat proces en start het programma opnieuw.</translation>
    </message>
</context>
<context>
    <name>SizeFilterPanel</name>
    <message>
        <source>Width (%1):</source>
        <extracomment>%1 is the unit symbol, &quot;mm&quot; or &quot;in&quot;.</extracomment>
        <translation>Breedte (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <extracomment>%1 is the unit symbol, &quot;mm&quot; or &quot;in&quot;.</extracomment>
        <translation>Hoogte (%1):</translation>
    </message>
    <message>
        <source>include rotated designs</source>
        <extracomment>Size filter: also count designs that fit when turned by 90 degrees.</extracomment>
        <translation>Gedraaide ontwerpen meetellen</translation>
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
        <translation>Voorbereiden…</translation>
    </message>
    <message>
        <source>Importing designs %1 of %2</source>
        <extracomment>Status bar, beside a small progress bar: %1 designs of %2 have their previews.</extracomment>
        <translation>Ontwerpen importeren: %1 van %2</translation>
    </message>
</context>
<context>
    <name>TagLabel</name>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on all selected files.</source>
        <translation>Alle geselecteerde bestanden hebben de tag &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on some of the selected files.</source>
        <translation>Een deel van de geselecteerde bestanden heeft de tag &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Remove tag &lt;b&gt;%1&lt;/b&gt; from all selected files</source>
        <translation>Tag &lt;b&gt;%1&lt;/b&gt; van alle geselecteerde bestanden verwijderen</translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message>
        <source>- untagged files -</source>
        <extracomment>Second row of the tag list: shows the designs that have no tag.</extracomment>
        <translation>- bestanden zonder tag -</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <extracomment>Context menu of a tag; %1 is the tag&apos;s name.</extracomment>
        <translation>&apos;%1&apos; verwijderen</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos;</source>
        <extracomment>Context menu of a tag; %1 is the tag&apos;s name.</extracomment>
        <translation>&apos;%1&apos; hernoemen</translation>
    </message>
    <message numerus="yes">
        <source>Remove %Ln tags</source>
        <translation>
            <numerusform>%Ln tag verwijderen</numerusform>
            <numerusform>%Ln tags verwijderen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagWidget</name>
    <message>
        <source>Add</source>
        <extracomment>Button beside the tag field: adds the tag to the selected designs (verb).</extracomment>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select an existing tag from the drop down list or enter a new tag. The tag is added to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Kies een bestaande tag in de keuzelijst of voer een nieuwe tag in. De tag wordt aan alle geselecteerde bestanden toegevoegd.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add tag to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tag aan alle geselecteerde bestanden toevoegen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Deze tagnaam is niet toegestaan!</translation>
    </message>
    <message>
        <source>add tag &apos;%1&apos;</source>
        <translation>tag &apos;%1&apos; toevoegen</translation>
    </message>
    <message>
        <source>remove tag &apos;%1&apos;</source>
        <translation>tag &apos;%1&apos; verwijderen</translation>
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
        <translation>Tag toevoegen</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Tag verwijderen</translation>
    </message>
    <message>
        <source>Rename tag</source>
        <translation>Tag hernoemen</translation>
    </message>
    <message>
        <source>Remove all unused tags</source>
        <translation>Alle ongebruikte tags verwijderen</translation>
    </message>
    <message>
        <source>Show all</source>
        <extracomment>Tooltip of an icon button in the Tags box title: clears the tag filter.</extracomment>
        <translation>Alles tonen</translation>
    </message>
    <message>
        <source>Empty tag name not allowed!</source>
        <translation>Een lege tagnaam is niet toegestaan!</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Deze tagnaam is niet toegestaan!</translation>
    </message>
    <message>
        <source>Tag with this name already exists!</source>
        <translation>Er bestaat al een tag met deze naam!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>rename tag</source>
        <translation>tag hernoemen</translation>
    </message>
    <message>
        <source>Deleting the tag will also remove it from these files. Continue?</source>
        <translation>Als je de tag verwijdert, wordt die ook van deze bestanden verwijderd. Doorgaan?</translation>
    </message>
    <message>
        <source>%1 to combine tags</source>
        <extracomment>Tip under the tag list; %1 is the click that adds to a selection (&quot;Ctrl-click&quot;).</extracomment>
        <translation>%1 om tags te combineren</translation>
    </message>
    <message>
        <source>Hide this tip</source>
        <translation>Deze tip verbergen</translation>
    </message>
    <message numerus="yes">
        <source>The selected tags are attached to %Ln files and will also be removed from them.</source>
        <translation>
            <numerusform>De geselecteerde tags zijn aan %Ln bestand gekoppeld en worden ook daarvan verwijderd.</numerusform>
            <numerusform>De geselecteerde tags zijn aan %Ln bestanden gekoppeld en worden ook daarvan verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln tags?</source>
        <translation>
            <numerusform>%Ln tag verwijderen?</numerusform>
            <numerusform>%Ln tags verwijderen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tag is attached to %Ln files</source>
        <translation>
            <numerusform>Deze tag is aan %Ln bestand gekoppeld</numerusform>
            <numerusform>Deze tag is aan %Ln bestanden gekoppeld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln unused tags?</source>
        <translation>
            <numerusform>%Ln ongebruikte tag verwijderen?</numerusform>
            <numerusform>%Ln ongebruikte tags verwijderen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ThreadPool</name>
    <message>
        <source>The thread pool has no free thread id left</source>
        <translation>Er is geen vrije garen-ID meer in de garenverzameling</translation>
    </message>
    <message>
        <source>Corrupt project: duplicate thread id %1 in pool</source>
        <translation>Beschadigd project: dubbele garen-ID %1 in de garenverzameling</translation>
    </message>
    <message>
        <source>Corrupt project: thread id %1 in pool is out of range</source>
        <translation>Beschadigd project: garen-ID %1 in de garenverzameling valt buiten het bereik</translation>
    </message>
</context>
<context>
    <name>TrackingAgreementDialog</name>
    <message>
        <source>Data collection</source>
        <translation>Gegevensverzameling</translation>
    </message>
    <message>
        <source>Accept</source>
        <extracomment>Accepts the data-collection agreement.</extracomment>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Declines the data-collection agreement; data collection stays off.</extracomment>
        <translation>Weigeren</translation>
    </message>
</context>
<context>
    <name>UndoRedoActions</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu entry: takes back the last change of tags, notes, favourites or folders.</extracomment>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit menu entry: makes the change taken back by Undo again.</extracomment>
        <translation>Op&amp;nieuw</translation>
    </message>
</context>
<context>
    <name>VerificationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Submit files</source>
        <extracomment>Button: sends the listed design files to the maker, who uses them to fix the crash.</extracomment>
        <translation>Bestanden verzenden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Verifying design files</source>
        <translation>Ontwerpbestanden controleren</translation>
    </message>
    <message>
        <source>QuilloryOrganizer closed unexpectedly while generating previews.
Your design files are being checked — this happens only once.</source>
        <translation>QuilloryOrganizer is onverwacht afgesloten tijdens het maken van voorbeelden.
Je ontwerpbestanden worden gecontroleerd — dit gebeurt maar één keer.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Parvane solely for debugging and fixing QuilloryOrganizer. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our privacy policy.</source>
        <translation>Als je deze ontwerpbestanden verzendt, gaan ze naar Parvane, uitsluitend om fouten in QuilloryOrganizer op te sporen en te verhelpen. We gebruiken ze voor geen enkel ander doel. De bestanden worden via een versleutelde verbinding verzonden en verwerkt volgens ons privacybeleid.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Parvane solely for debugging and fixing QuilloryOrganizer. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our &lt;a href=&quot;%1&quot;&gt;privacy policy&lt;/a&gt;.</source>
        <translation>Als je deze ontwerpbestanden verzendt, gaan ze naar Parvane, uitsluitend om fouten in QuilloryOrganizer op te sporen en te verhelpen. We gebruiken ze voor geen enkel ander doel. De bestanden worden via een versleutelde verbinding verzonden en verwerkt volgens ons &lt;a href=&quot;%1&quot;&gt;privacybeleid&lt;/a&gt;.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%Ln ontwerpbestand liet het maken van voorbeelden vastlopen en is overgeslagen.</numerusform>
            <numerusform>%Ln ontwerpbestanden lieten het maken van voorbeelden vastlopen en zijn overgeslagen.</numerusform>
        </translation>
    </message>
</context>
</TS>
