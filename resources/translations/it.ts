<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BackgroundImportHelpProvider</name>
    <message>
        <source>We&apos;re importing your designs — feel free to start browsing right away! Things may feel a little slow until everything is ready, and the size filters switch on once all files are imported. You can even close the app in the meantime; importing simply picks up again the next time you open it.</source>
        <translation>Stiamo importando i tuoi disegni: puoi iniziare subito a sfogliarli! Finché non è tutto pronto il programma potrebbe essere un po&apos; lento, e i filtri per dimensioni si attivano quando tutti i file sono stati importati. Nel frattempo puoi anche chiudere l&apos;app: l&apos;importazione riprende da dove si era fermata la prossima volta che la apri.</translation>
    </message>
</context>
<context>
    <name>CatalogExportController</name>
    <message>
        <source>Nothing to export</source>
        <translation>Niente da esportare</translation>
    </message>
    <message>
        <source>The chosen set holds no designs. Choose other designs for the catalog.</source>
        <translation>L&apos;insieme scelto non contiene disegni. Scegli altri disegni per il catalogo.</translation>
    </message>
    <message>
        <source>No valid design to export</source>
        <translation>Nessun disegno valido da esportare</translation>
    </message>
    <message>
        <source>Some designs could not be read</source>
        <translation>Non è stato possibile leggere alcuni disegni</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <extracomment>File type in the save dialog.</extracomment>
        <translation>File PDF</translation>
    </message>
    <message>
        <source>Save Catalog as PDF</source>
        <translation>Salva catalogo come PDF</translation>
    </message>
    <message>
        <source>The catalog could not be drawn.</source>
        <translation>Impossibile generare il catalogo.</translation>
    </message>
    <message>
        <source>Embroidery pattern catalog</source>
        <extracomment>The title stored in the PDF file, shown by PDF viewers.</extracomment>
        <translation>Catalogo di disegni da ricamo</translation>
    </message>
    <message>
        <source>The catalog could not be saved.</source>
        <translation>Impossibile salvare il catalogo.</translation>
    </message>
    <message>
        <source>The catalog could not be printed.</source>
        <extracomment>Followed by the printer&apos;s name.</extracomment>
        <translation>Impossibile stampare il catalogo.</translation>
    </message>
    <message numerus="yes">
        <source>None of the %Ln chosen designs could be read, so the catalog would be empty.</source>
        <translation>
            <numerusform>Il disegno scelto non è leggibile, quindi il catalogo sarebbe vuoto.</numerusform>
            <numerusform>Nessuno dei %Ln disegni scelti è leggibile, quindi il catalogo sarebbe vuoto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %1 designs could not be read and are left out of the catalog.</source>
        <extracomment>%Ln is the number of designs left out, %1 the number of all chosen.</extracomment>
        <translation>
            <numerusform>Non è stato possibile leggere %Ln disegno su %1: viene escluso dal catalogo.</numerusform>
            <numerusform>Non è stato possibile leggere %Ln disegni su %1: vengono esclusi dal catalogo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogExportDialog</name>
    <message>
        <source>Export Catalog</source>
        <translation>Esporta catalogo</translation>
    </message>
    <message>
        <source>Designs</source>
        <extracomment>Title of the box that chooses which designs go into the catalog (noun, plural).</extracomment>
        <translation>Disegni</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Formato carta</translation>
    </message>
    <message>
        <source>A4</source>
        <extracomment>Paper size (ISO A4).</extracomment>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <extracomment>Paper size (8.5 x 11 inches).</extracomment>
        <translation>Lettera US</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>Buttons (verbs): print the catalog, or save it as a PDF file.</extracomment>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message numerus="yes">
        <source>All designs (%Ln)</source>
        <extracomment>The number in parentheses counts the designs of this choice.</extracomment>
        <translation>
            <numerusform>Tutti i disegni (%Ln)</numerusform>
            <numerusform>Tutti i disegni (%Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Currently visible designs (%Ln)</source>
        <extracomment>The designs that the filters leave in the grid; the number counts them.</extracomment>
        <translation>
            <numerusform>Disegno attualmente visibile (%Ln)</numerusform>
            <numerusform>Disegni attualmente visibili (%Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected designs (%Ln)</source>
        <translation>
            <numerusform>Disegno selezionato (%Ln)</numerusform>
            <numerusform>Disegni selezionati (%Ln)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogRenderer</name>
    <message>
        <source>Exporting embroidery pattern %1/%2...</source>
        <extracomment>Progress text: the number of the design being drawn and the number of all.</extracomment>
        <translation>Esportazione del disegno da ricamo %1/%2...</translation>
    </message>
</context>
<context>
    <name>ColorsBox</name>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Nome colore</translation>
    </message>
    <message>
        <source>Chart</source>
        <extracomment>Column header: the thread maker&apos;s colour chart of the colour.</extracomment>
        <translation>Cartella colori</translation>
    </message>
    <message>
        <source>undefined</source>
        <extracomment>A thread without a colour name or chart in the design file.</extracomment>
        <translation>non definito</translation>
    </message>
</context>
<context>
    <name>DataModelReader</name>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>Impossibile aprire il file «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid QuilloryOrganizer project file</source>
        <translation>«%1» non è un file di progetto QuilloryOrganizer valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a &apos;%2&apos; file, not a QuilloryOrganizer project</source>
        <translation>«%1» è un file «%2», non un progetto QuilloryOrganizer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses text schema %2; this build reads up to schema %3.</source>
        <translation>«%1» usa lo schema di testo %2; questa versione legge fino allo schema %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuilloryOrganizer project file</source>
        <translation>«%1» non è un file di progetto QuilloryOrganizer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no valid format version</source>
        <translation>«%1» non ha una versione di formato valida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses project format %2; this build reads up to format %3.</source>
        <translation>«%1» usa il formato di progetto %2; questa versione legge fino al formato %3.</translation>
    </message>
    <message>
        <source>XML parser error: %1</source>
        <translation>Errore del parser XML: %1</translation>
    </message>
    <message>
        <source>XML parser error: %1 (line %2)</source>
        <translation>Errore del parser XML: %1 (riga %2)</translation>
    </message>
    <message>
        <source>This file cannot be loaded because it was created with a newer version of QuilloryOrganizer</source>
        <translation>Impossibile caricare questo file perché è stato creato con una versione più recente di QuilloryOrganizer</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Elemento di elenco sconosciuto «%1»</translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%Ln designs selected</source>
        <extracomment>Greyed heading of the design menu when several designs are selected.</extracomment>
        <translation>
            <numerusform>%Ln disegno selezionato</numerusform>
            <numerusform>%Ln disegni selezionati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln folders)</source>
        <extracomment>Design menu entry when the designs lie in several folders: %1 is the entry that shows them in the file manager, the count is how many folders will open.</extracomment>
        <translation>
            <numerusform>%1 (%Ln cartella)</numerusform>
            <numerusform>%1 (%Ln cartelle)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <extracomment>Design menu entry: opens the design file in the application the system associates with it.</extracomment>
        <translation>Apri nell&apos;app predefinita</translation>
    </message>
    <message>
        <source>Go to Folder</source>
        <translation>Vai alla cartella</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>«%1» non c&apos;è più.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln design(s) could not be opened.</source>
        <translation>
            <numerusform>Impossibile aprire %Ln disegno.</numerusform>
            <numerusform>Impossibile aprire %Ln disegni.</numerusform>
        </translation>
    </message>
    <message>
        <source>You do not have permission to read “%1”.</source>
        <translation>Non hai il permesso di leggere «%1».</translation>
    </message>
    <message>
        <source>No application is set up to open “%1”.</source>
        <translation>Nessuna applicazione è configurata per aprire «%1».</translation>
    </message>
    <message>
        <source>The desktop refused to open “%1”.</source>
        <translation>Il desktop ha rifiutato di aprire «%1».</translation>
    </message>
    <message>
        <source>Choose an application for embroidery files in your desktop&apos;s settings, then try again.</source>
        <translation>Scegli un&apos;applicazione per i file di ricamo nelle impostazioni del desktop, poi riprova.</translation>
    </message>
</context>
<context>
    <name>DirectoriesBox</name>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>No folders yet</source>
        <translation>Ancora nessuna cartella</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
</context>
<context>
    <name>DirectoryModel</name>
    <message>
        <source>%1 [missing]</source>
        <extracomment>A watched folder that is not on disk; %1 is its name.</extracomment>
        <translation>%1 [mancante]</translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message>
        <source>Several folders are named &apos;%1&apos;</source>
        <translation>Ci sono più cartelle di nome «%1»</translation>
    </message>
    <message>
        <source>To use it as the new location of the missing folder, select the missing folder in Folders and click &apos;Select New Location...&apos;</source>
        <extracomment>&apos;Folders&apos; is the title of the folder list in the left side bar and &apos;Select New Location...&apos; the button shown for a missing folder: use their translations.</extracomment>
        <translation>Per usarla come nuova posizione della cartella mancante, seleziona la cartella mancante in Cartelle e fai clic su «Seleziona nuova posizione...».</translation>
    </message>
    <message>
        <source>Add folder &apos;%1&apos; to your library?</source>
        <translation>Aggiungere la cartella «%1» alla tua libreria?</translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation>Niente da aggiungere</translation>
    </message>
    <message>
        <source>QuilloryOrganizer keeps your embroidery designs in order: drop design files or the folder containing them.</source>
        <translation>QuilloryOrganizer tiene in ordine i tuoi disegni da ricamo: trascina qui i file di ricamo o la cartella che li contiene.</translation>
    </message>
    <message>
        <source>Supported formats: %1</source>
        <translation>Formati supportati: %1</translation>
    </message>
    <message numerus="yes">
        <source>It contains %Ln+ designs.</source>
        <extracomment>The count stopped early: the folder holds at least this many designs.</extracomment>
        <translation>
            <numerusform>Contiene almeno %Ln disegno.</numerusform>
            <numerusform>Contiene almeno %Ln disegni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It contains %Ln designs.</source>
        <translation>
            <numerusform>Contiene %Ln disegno.</numerusform>
            <numerusform>Contiene %Ln disegni.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message>
        <source>Add folders</source>
        <translation>Aggiungi cartelle</translation>
    </message>
    <message>
        <source>Add the folders containing the dropped designs to your library?</source>
        <translation>Aggiungere alla tua libreria le cartelle che contengono i disegni trascinati?</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button (verb): add the checked folders to the library.</extracomment>
        <translation>Aggiungi</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln+ designs)</source>
        <extracomment>%1 is a folder&apos;s name; the count stopped early, the folder holds at least this many.</extracomment>
        <translation>
            <numerusform>%1 (%Ln+ disegno)</numerusform>
            <numerusform>%1 (%Ln+ disegni)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln designs)</source>
        <extracomment>%1 is a folder&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 (%Ln disegno)</numerusform>
            <numerusform>%1 (%Ln disegni)</numerusform>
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
        <translation>Nessuna chiavetta USB trovata</translation>
    </message>
    <message>
        <source>They may have been moved, renamed, deleted, or are on a drive that is not connected. Use Rescan to update your library.</source>
        <extracomment>&apos;Rescan&apos; is the entry of the File menu and the toolbar: use its translation.</extracomment>
        <translation>Potrebbero essere stati spostati, rinominati o eliminati, oppure si trovano su un&apos;unità non collegata. Usa «Ripeti scansione» per aggiornare la tua libreria.</translation>
    </message>
    <message>
        <source>Each of them will be copied under a name of its own.</source>
        <translation>Ciascuno verrà copiato con un nome distinto.</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button (verb): copy the files to the chosen drive.</extracomment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Replace the files on the drive, or keep both under different names?</source>
        <translation>Sostituire i file sulla chiavetta USB o mantenere entrambe le versioni con nomi diversi?</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <extracomment>Button: keep the files on the drive and copy the new ones under other names.</extracomment>
        <translation>Mantieni entrambi</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button (verb): replace the files on the drive.</extracomment>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>The USB drive is full.</source>
        <translation>La chiavetta USB è piena.</translation>
    </message>
    <message>
        <source>%1 needed, %2 available.</source>
        <translation>Necessari %1, disponibili %2.</translation>
    </message>
    <message>
        <source>Copying file %1...</source>
        <extracomment>Progress text; %1 is a file name.</extracomment>
        <translation>Copia del file %1...</translation>
    </message>
    <message>
        <source>The file is no longer on your drive.</source>
        <translation>Il file non si trova più sul tuo disco.</translation>
    </message>
    <message>
        <source>Copying was cancelled.</source>
        <translation>Copia annullata.</translation>
    </message>
    <message>
        <source>Use Rescan to update your library.</source>
        <extracomment>&apos;Rescan&apos; is the entry of the File menu and the toolbar: use its translation.</extracomment>
        <translation>Usa «Ripeti scansione» per aggiornare la tua libreria.</translation>
    </message>
    <message>
        <source>The USB drive is no longer available.</source>
        <translation>La chiavetta USB non è più disponibile.</translation>
    </message>
    <message>
        <source>Re-connect the drive and try again.</source>
        <translation>Ricollega la chiavetta e riprova.</translation>
    </message>
    <message>
        <source>The USB drive is write-protected.</source>
        <translation>La chiavetta USB è protetta da scrittura.</translation>
    </message>
    <message>
        <source>Check the write-protection switch on the drive.</source>
        <translation>Controlla l&apos;interruttore di protezione da scrittura della chiavetta.</translation>
    </message>
    <message>
        <source>Not enough free space on the USB drive.</source>
        <translation>Spazio libero insufficiente sulla chiavetta USB.</translation>
    </message>
    <message>
        <source>%1 is blocking QuilloryOrganizer from writing to the USB drive.</source>
        <extracomment>%1 is &quot;your system&quot; (translated on its own), its first letter made upper case.</extracomment>
        <translation>%1 impedisce a QuilloryOrganizer di scrivere sulla chiavetta USB.</translation>
    </message>
    <message>
        <source>Check that the drive is mounted with write access for your user.</source>
        <translation>Verifica che la chiavetta sia montata con accesso in scrittura per il tuo utente.</translation>
    </message>
    <message>
        <source>The files could not be copied.</source>
        <translation>Impossibile copiare i file.</translation>
    </message>
    <message>
        <source>Technical detail: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>Dettaglio tecnico: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be copied.</source>
        <translation>
            <numerusform>Verrà copiato %Ln file.</numerusform>
            <numerusform>Verranno copiati %Ln file.</numerusform>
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
            <numerusform>e %Ln altro</numerusform>
            <numerusform>e altri %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%Ln file non si trova più sul tuo disco.</numerusform>
            <numerusform>%Ln file non si trovano più sul tuo disco.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %Ln file(s)?</source>
        <translation>
            <numerusform>Copiare l&apos;unico file rimanente?</numerusform>
            <numerusform>Copiare i %Ln file rimanenti?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file name(s) are used by more than one selected design.</source>
        <translation>
            <numerusform>%Ln nome di file è usato da più di un disegno selezionato.</numerusform>
            <numerusform>%Ln nomi di file sono usati da più di un disegno selezionato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) already exist on the USB drive.</source>
        <translation>
            <numerusform>%Ln file esiste già sulla chiavetta USB.</numerusform>
            <numerusform>%Ln file esistono già sulla chiavetta USB.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) were not copied.</source>
        <translation>
            <numerusform>%Ln file non è stato copiato.</numerusform>
            <numerusform>%Ln file non sono stati copiati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) were copied successfully.</source>
        <translation>
            <numerusform>%Ln file è stato copiato correttamente.</numerusform>
            <numerusform>%Ln file sono stati copiati correttamente.</numerusform>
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
            <numerusform>Non è stato copiato %Ln altro file.</numerusform>
            <numerusform>Non sono stati copiati altri %Ln file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be copied.</source>
        <translation>
            <numerusform>Impossibile copiare %Ln file.</numerusform>
            <numerusform>Impossibile copiare %Ln file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy embroidery files to USB</source>
        <translation>Copia file di ricamo sulla chiavetta USB</translation>
    </message>
    <message>
        <source>Select target:</source>
        <extracomment>Label of the list of USB drives.</extracomment>
        <translation>Seleziona destinazione:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>change notes</source>
        <translation>modifica note</translation>
    </message>
    <message>
        <source>update file tags</source>
        <translation>aggiorna tag del file</translation>
    </message>
    <message>
        <source>add tag</source>
        <translation>aggiungi tag</translation>
    </message>
    <message>
        <source>remove tag</source>
        <translation>rimuovi tag</translation>
    </message>
    <message>
        <source>mark as favorite</source>
        <translation>segna come preferito</translation>
    </message>
    <message>
        <source>clear favorite flag</source>
        <translation>togli dai preferiti</translation>
    </message>
</context>
<context>
    <name>FileSync</name>
    <message>
        <source>Importer error:</source>
        <translation>Errore di importazione:</translation>
    </message>
    <message>
        <source>Checking designs %1 of %2</source>
        <translation>Controllo disegni %1 di %2</translation>
    </message>
    <message>
        <source>Matching %1</source>
        <translation>Abbinamento di %1</translation>
    </message>
    <message>
        <source>Reconnecting %1</source>
        <translation>Ricollegamento di %1</translation>
    </message>
    <message>
        <source>Aborting...</source>
        <extracomment>Progress text while a cancelled scan stops.</extracomment>
        <translation>Interruzione in corso...</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <extracomment>Progress text; %1 is a file name.</extracomment>
        <translation>Caricamento di %1</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Size</source>
        <extracomment>Button that opens the filter by design size (width and height).</extracomment>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Available once importing finishes</source>
        <translation>Disponibile al termine dell&apos;importazione</translation>
    </message>
</context>
<context>
    <name>FilterBarUI</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter:</source>
        <extracomment>Leading label of the filter bar above the design grid.</extracomment>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Type:</source>
        <extracomment>Label of the list of design file types (pes, dst, ...).</extracomment>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Text:</source>
        <extracomment>Label of the search field: designs whose name contains this text.</extracomment>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Show only favorites</source>
        <extracomment>Tooltip of the star button of the filter bar; it can be switched on and off.</extracomment>
        <translation>Mostra solo i preferiti</translation>
    </message>
    <message>
        <source>Refresh the designs shown</source>
        <extracomment>Tooltip of the filter bar&apos;s refresh button: the grid is filtered anew.</extracomment>
        <translation>Aggiorna i disegni mostrati</translation>
    </message>
</context>
<context>
    <name>FolderActionsMenu</name>
    <message>
        <source>Open in %1</source>
        <extracomment>Folder menu entry; %1 is &quot;file manager&quot;.</extracomment>
        <translation>Apri nel %1</translation>
    </message>
</context>
<context>
    <name>FolderHintImage</name>
    <message>
        <source>Documents</source>
        <comment>example parent folder in the first-start illustration</comment>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>My Embroidery Files</source>
        <comment>the folder the user should select, in the first-start illustration</comment>
        <translation>I miei file di ricamo</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Fiori</translation>
    </message>
    <message>
        <source>Animals</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Animali</translation>
    </message>
    <message>
        <source>Select this folder</source>
        <comment>callout in the first-start illustration</comment>
        <translation>Seleziona questa cartella</translation>
    </message>
</context>
<context>
    <name>InstallationMigration</name>
    <message>
        <source>Your library stays in &quot;%1&quot;: it could not be moved to &quot;%2&quot;.</source>
        <translation>La tua libreria resta in «%1»: non è stato possibile spostarla in «%2».</translation>
    </message>
</context>
<context>
    <name>LibraryOperations</name>
    <message>
        <source>QuilloryOrganizer Backup files</source>
        <translation>File di backup di QuilloryOrganizer</translation>
    </message>
    <message>
        <source>Select the folder with your embroidery files</source>
        <translation>Seleziona la cartella con i tuoi file di ricamo</translation>
    </message>
    <message>
        <source>Subfolders cannot be removed</source>
        <translation>Impossibile rimuovere le sottocartelle</translation>
    </message>
    <message>
        <source>Select the top-level folder to remove it.</source>
        <translation>Seleziona la cartella principale per rimuoverla.</translation>
    </message>
    <message>
        <source>Remove selected folder from list?</source>
        <extracomment>The folder stays on disk; only the library stops watching it.</extracomment>
        <translation>Rimuovere la cartella selezionata dall&apos;elenco?</translation>
    </message>
    <message numerus="yes">
        <source>Remove them from your QuilloryOrganizer library? This will also remove tags, notes, and favorites for these files.</source>
        <extracomment>Follows &quot;%Ln file(s) are no longer accessible.&quot;; one file is &quot;it&quot; and &quot;this file&quot;.</extracomment>
        <translation>
            <numerusform>Rimuoverlo dalla tua libreria di QuilloryOrganizer? Verranno rimossi anche tag, note e preferiti di questo file.</numerusform>
            <numerusform>Rimuoverli dalla tua libreria di QuilloryOrganizer? Verranno rimossi anche tag, note e preferiti di questi file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select New Location</source>
        <translation>Seleziona nuova posizione</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your library</source>
        <translation>«%1» è già nella tua libreria</translation>
    </message>
    <message>
        <source>Use &apos;%1&apos; as the new location of &apos;%2&apos;?</source>
        <extracomment>%1 is the folder just chosen, %2 the missing folder of the library.</extracomment>
        <translation>Usare «%1» come nuova posizione di «%2»?</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: take the chosen folder as the missing folder&apos;s new location.</extracomment>
        <translation>Aggiorna posizione</translation>
    </message>
    <message>
        <source>Add as New Folder</source>
        <translation>Aggiungi come nuova cartella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Backup non riuscito</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Crea backup</translation>
    </message>
    <message>
        <source>Could not create backup file.</source>
        <translation>Impossibile creare il file di backup.</translation>
    </message>
    <message>
        <source>Save Library Backup</source>
        <translation>Salva backup della libreria</translation>
    </message>
    <message>
        <source>Could not write the backup to that location.</source>
        <translation>Impossibile scrivere il backup in quella posizione.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>Restore backup?</source>
        <translation>Ripristinare il backup?</translation>
    </message>
    <message>
        <source>This will replace your current configuration with the backup.</source>
        <translation>La configurazione attuale verrà sostituita con quella del backup.</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Ripristino non riuscito</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%Ln file non è più accessibile.</numerusform>
            <numerusform>%Ln file non sono più accessibili.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln new design(s) will be added.</source>
        <translation>
            <numerusform>Verrà aggiunto %Ln nuovo disegno.</numerusform>
            <numerusform>Verranno aggiunti %Ln nuovi disegni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln missing design(s) will be removed.</source>
        <translation>
            <numerusform>Verrà rimosso %Ln disegno mancante.</numerusform>
            <numerusform>Verranno rimossi %Ln disegni mancanti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>Below a list of folders that could not be read.</extracomment>
        <translation>
            <numerusform>e %Ln altra</numerusform>
            <numerusform>e altre %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s) could not be read.</source>
        <translation>
            <numerusform>Impossibile leggere %Ln cartella.</numerusform>
            <numerusform>Impossibile leggere %Ln cartelle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designs in them are not in your library or were not brought up to date. Check that you are allowed to open these folders.</source>
        <translation>
            <numerusform>I disegni che contiene non sono nella tua libreria o non sono stati aggiornati. Verifica di avere il permesso di aprire questa cartella.</numerusform>
            <numerusform>I disegni che contengono non sono nella tua libreria o non sono stati aggiornati. Verifica di avere il permesso di aprire queste cartelle.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocaleAwareFunctions</name>
    <message>
        <source>%1mm x %2mm</source>
        <extracomment>A design&apos;s width and height in millimetres, in the grid under the design&apos;s name, in the properties box and on the cards of the PDF catalog.</extracomment>
        <translation>%1 x %2 mm</translation>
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
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Failed to load configuration:</source>
        <extracomment>Followed by the reader&apos;s error and the path of the library file.</extracomment>
        <translation>Impossibile caricare la configurazione:</translation>
    </message>
    <message>
        <source>To start fresh, delete this file and restart the application.
This will remove your folder list, tags, and favorites.</source>
        <translation>Per ricominciare da zero, elimina questo file e riavvia l&apos;applicazione.
Verranno rimossi l&apos;elenco delle cartelle, i tag e i preferiti.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Aggiungi cartella...</translation>
    </message>
    <message>
        <source>&amp;Remove folder</source>
        <extracomment>Menu entry and toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Rimuovi cartella</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <extracomment>Toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>&amp;Zoom out</source>
        <extracomment>Toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>Copy to USB</source>
        <extracomment>Toolbar button (text under the icon) and menu entry: copies the selected design files to a USB stick.</extracomment>
        <translation>Copia su USB</translation>
    </message>
    <message>
        <source>Re&amp;scan</source>
        <extracomment>Menu entry and toolbar button (text under the icon): looks for new, changed and missing designs in the library&apos;s folders.</extracomment>
        <translation>Ripeti &amp;scansione</translation>
    </message>
    <message>
        <source>Re&amp;load all files</source>
        <translation>Ri&amp;carica tutti i file</translation>
    </message>
    <message>
        <source>Create &amp;Backup...</source>
        <translation>Crea &amp;backup...</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup...</source>
        <translation>Ripris&amp;tina backup...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): saves the catalog of designs as a PDF.</extracomment>
        <translation>Salva come PDF...</translation>
    </message>
    <message>
        <source>Print catalog...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): prints the catalog of designs.</extracomment>
        <translation>Stampa catalogo...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The name of the window&apos;s toolbar.</extracomment>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library — will retry on the next change.</source>
        <extracomment>Status bar message; the library is saved again after the user&apos;s next change.</extracomment>
        <translation>Impossibile salvare la libreria: nuovo tentativo alla prossima modifica.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library</source>
        <translation>Impossibile salvare la libreria</translation>
    </message>
    <message>
        <source>Your library could not be saved.</source>
        <translation>Non è stato possibile salvare la tua libreria.</translation>
    </message>
    <message>
        <source>Retry</source>
        <extracomment>Button: try to save the library again.</extracomment>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Save a Backup…</source>
        <translation>Salva un backup…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Esci senza salvare</translation>
    </message>
    <message>
        <source>No embroidery files selected!</source>
        <translation>Nessun file di ricamo selezionato!</translation>
    </message>
    <message>
        <source>Please select the files you want to copy to your USB drive.</source>
        <translation>Seleziona i file che vuoi copiare sulla chiavetta USB.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open your library</source>
        <translation>Impossibile aprire la libreria</translation>
    </message>
    <message>
        <source>Your library is kept in this folder, which cannot be opened:</source>
        <extracomment>Followed by the path of the folder and the system&apos;s reason.</extracomment>
        <translation>La tua libreria si trova in questa cartella, che non è possibile aprire:</translation>
    </message>
    <message>
        <source>Connect the drive that holds it or make the folder accessible, then start the application again.</source>
        <translation>Collega l&apos;unità che la contiene o rendi accessibile la cartella, poi riavvia l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Solve the problem and try again, or save a backup of your library to another location.</source>
        <extracomment>Below the system&apos;s reason why the library could not be saved.</extracomment>
        <translation>Risolvi il problema e riprova, oppure salva un backup della libreria in un&apos;altra posizione.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln change(s) to designs no longer in your library can no longer be undone.</source>
        <extracomment>Status bar note after designs left the library (a rescan removed files that are gone); their earlier changes left the Undo history with them.</extracomment>
        <translation>
            <numerusform>%Ln modifica a disegni non più nella tua libreria non può più essere annullata.</numerusform>
            <numerusform>%Ln modifiche a disegni non più nella tua libreria non possono più essere annullate.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>file manager</source>
        <extracomment>The desktop&apos;s program that shows folders and files; put into texts such as &quot;Open in %1&quot;.</extracomment>
        <translation>gestore file</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Menu entry and button: shows the selected files in the desktop&apos;s file manager.</extracomment>
        <translation>Mostra nel gestore file</translation>
    </message>
    <message>
        <source>Ctrl-click</source>
        <extracomment>The click that adds an item to a selection; put into &quot;%1 to combine tags&quot;.</extracomment>
        <translation>Ctrl+clic</translation>
    </message>
    <message>
        <source>your system</source>
        <extracomment>The system as a whole; the subject of sentences such as &quot;%1 is blocking QuilloryOrganizer from writing to the USB drive.&quot;, with its first letter made upper case there.</extracomment>
        <translation>il tuo sistema</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System language</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>Our privacy policy explains how the data is used.</source>
        <translation>La nostra informativa sulla privacy spiega come vengono usati i dati.</translation>
    </message>
    <message>
        <source>Our &lt;a href=&quot;%1&quot;&gt;privacy policy&lt;/a&gt; explains how the data is used.</source>
        <translation>La nostra &lt;a href=&quot;%1&quot;&gt;informativa sulla privacy&lt;/a&gt; spiega come vengono usati i dati.</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Lingua modificata</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Riavvia l&apos;applicazione per applicare la nuova lingua.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>use imperial units (inch)</source>
        <translation>usa unità imperiali (pollici)</translation>
    </message>
    <message>
        <source>Tags, notes and design previews are stored in this directory:</source>
        <translation>Tag, note e anteprime dei disegni sono salvati in questa cartella:</translation>
    </message>
    <message>
        <source>Open...</source>
        <extracomment>Button under the data folder&apos;s path: shows that folder in the file manager.</extracomment>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Tab title: the general settings.</extracomment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&lt;b&gt;QuilloryOrganizer updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aggiornamenti di QuilloryOrganizer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Controlla automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Includi gli aggiornamenti beta (sempre attivo nelle versioni beta)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Help us improve QuilloryOrganizer&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enabling this option transmits the following data. No private or personal data is transferred.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Number of processor cores, memory, display size&lt;/li&gt;&lt;li&gt;Operating system (type, version)&lt;/li&gt;&lt;li&gt;Application version and timings&lt;/li&gt;&lt;li&gt;Anonymous usage events (screens, widgets)&lt;/li&gt;&lt;li&gt;Random user identifier: %1&lt;/li&gt;&lt;li&gt;Days since the application was installed&lt;/li&gt;&lt;li&gt;File information (format, number of stitches)&lt;/li&gt;&lt;li&gt;Do-not-track status&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <extracomment>Rich text. %1 is the random user identifier, %2 the closing sentence about the privacy policy (translated on its own).</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Aiutaci a migliorare QuilloryOrganizer&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Attivando questa opzione vengono trasmessi i dati seguenti. Non viene trasferito alcun dato privato o personale.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Numero di core del processore, memoria, dimensioni dello schermo&lt;/li&gt;&lt;li&gt;Sistema operativo (tipo, versione)&lt;/li&gt;&lt;li&gt;Versione dell&apos;applicazione e tempi di esecuzione&lt;/li&gt;&lt;li&gt;Eventi di utilizzo anonimi (schermate, widget)&lt;/li&gt;&lt;li&gt;Identificativo utente casuale: %1&lt;/li&gt;&lt;li&gt;Giorni trascorsi dall&apos;installazione dell&apos;applicazione&lt;/li&gt;&lt;li&gt;Informazioni sui file (formato, numero di punti)&lt;/li&gt;&lt;li&gt;Stato Do Not Track&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Attiva la raccolta dati</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <extracomment>Tab title; &quot;&amp;&amp;&quot; shows as a single &quot;&amp;&quot;.</extracomment>
        <translation>Aggiornamenti e privacy</translation>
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
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>larger than any design file</source>
        <translation>più grande di qualsiasi file di ricamo</translation>
    </message>
    <message>
        <source>reading it did not finish in time; its drive may be slow or unreachable</source>
        <translation>la lettura non è terminata in tempo; l&apos;unità potrebbe essere lenta o non raggiungibile</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo and Redo are not available until this is done.</source>
        <extracomment>Shown in the progress sheet when Undo or Redo is pressed while an operation on the library (a scan, a restore...) runs.</extracomment>
        <translation>Annulla e Ripeti non sono disponibili finché questa operazione non è terminata.</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>impossibile aggiungere la proprietà all&apos;elenco (tag elemento previsto «%1»): tipo errato</translation>
    </message>
    <message>
        <source>new tag</source>
        <translation>nuovo tag</translation>
    </message>
    <message>
        <source>remove tag</source>
        <translation>elimina tag</translation>
    </message>
    <message>
        <source>Corrupt project: file references unknown thread id %1</source>
        <translation>Progetto danneggiato: il file fa riferimento a un ID filo sconosciuto %1</translation>
    </message>
    <message>
        <source>Corrupt project: more than one record for the file %1</source>
        <translation>Progetto danneggiato: più di un record per il file %1</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Preparing %1</source>
        <translation>Preparazione di %1</translation>
    </message>
    <message>
        <source>Backup file is not a valid QuilloryOrganizer backup.</source>
        <translation>Il file non è un backup valido di QuilloryOrganizer.</translation>
    </message>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>Impossibile aprire il file «%1»</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2</source>
        <translation>Impossibile leggere il file «%1»: %2</translation>
    </message>
    <message>
        <source>This backup uses text schema %1; this build restores up to schema %2.</source>
        <translation>Questo backup usa lo schema di testo %1; questa versione ripristina fino allo schema %2.</translation>
    </message>
    <message>
        <source>This backup uses project format %1; this build restores up to format %2.</source>
        <translation>Questo backup usa il formato di progetto %1; questa versione ripristina fino al formato %2.</translation>
    </message>
    <message>
        <source>Cannot read backup file.</source>
        <translation>Impossibile leggere il file di backup.</translation>
    </message>
    <message>
        <source>Backup file does not contain project data.</source>
        <translation>Il file di backup non contiene dati di progetto.</translation>
    </message>
    <message>
        <source>Cannot write project file.</source>
        <translation>Impossibile scrivere il file di progetto.</translation>
    </message>
    <message>
        <source>Cannot open the library folder %1: %2</source>
        <translation>Impossibile aprire la cartella della libreria %1: %2</translation>
    </message>
    <message>
        <source>The library&apos;s data is %1, more than the %2 a backup can hold.</source>
        <translation>I dati della libreria occupano %1, più dei %2 che un backup può contenere.</translation>
    </message>
    <message>
        <source>Cannot build the backup archive.</source>
        <translation>Impossibile creare l&apos;archivio di backup.</translation>
    </message>
    <message>
        <source>The backup&apos;s library data is %1, more than the %2 a backup can hold.</source>
        <translation>I dati della libreria nel backup occupano %1, più dei %2 che un backup può contenere.</translation>
    </message>
    <message>
        <source>Cannot unpack the backup into the temporary folder %1: %2</source>
        <translation>Impossibile estrarre il backup nella cartella temporanea %1: %2</translation>
    </message>
    <message>
        <source>Backup file is damaged.</source>
        <extracomment>The backup archive was cut short (a copy or download that did not finish) or its contents are corrupted.</extracomment>
        <translation>Il file di backup è danneggiato.</translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Caption of the design&apos;s file name (noun).</extracomment>
        <translation>File</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Caption of the design&apos;s name as stored inside the design file.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Caption of the design&apos;s width and height.</extracomment>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Tag:</translation>
    </message>
    <message>
        <source>none selected</source>
        <extracomment>Shown in place of the file name when no design or several designs are selected.</extracomment>
        <translation>nessuno selezionato</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A caption of the Properties box followed by its colon; %1 is &quot;File&quot;, &quot;Name&quot;, ...</extracomment>
        <translation>%1:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln selezionato</numerusform>
            <numerusform>%Ln selezionati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Flushing all settings</source>
        <translation>Cancellazione di tutte le impostazioni</translation>
    </message>
    <message>
        <source>any</source>
        <extracomment>First entry of the file-type and size lists: no limit, every value is shown.</extracomment>
        <translation>qualsiasi</translation>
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
        <translation>l</translation>
    </message>
    <message>
        <source>h</source>
        <extracomment>Size filter tooltip: one-letter abbreviation of &quot;height&quot;.</extracomment>
        <translation>a</translation>
    </message>
    <message>
        <source>- show all files -</source>
        <extracomment>First row of the tag list: shows the designs whatever their tags.</extracomment>
        <translation>- mostra tutti i file -</translation>
    </message>
    <message>
        <source>&lt;enter tag name&gt;</source>
        <extracomment>Text of a new row in the tag list until the user types the tag&apos;s name.</extracomment>
        <translation>&lt;inserisci nome tag&gt;</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Add the folder that contains your embroidery files</source>
        <translation>Aggiungi la cartella che contiene i tuoi file di ricamo</translation>
    </message>
    <message>
        <source>QuilloryOrganizer finds all designs in that folder and in all its subfolders.</source>
        <translation>QuilloryOrganizer trova tutti i disegni in quella cartella e in tutte le sue sottocartelle.</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Aggiungi cartella...</translation>
    </message>
    <message>
        <source>or drop files and folders here</source>
        <extracomment>Small line under the &quot;Add folder...&quot; button of the empty grid.</extracomment>
        <translation>o trascina qui file e cartelle</translation>
    </message>
    <message>
        <source>Select a folder to browse embroidery files</source>
        <translation>Seleziona una cartella per sfogliare i file di ricamo</translation>
    </message>
    <message>
        <source>Folder not available:</source>
        <extracomment>Title over the path of a watched folder that is not on disk; the path follows below.</extracomment>
        <translation>Cartella non disponibile:</translation>
    </message>
    <message>
        <source>%1 blocks access to this folder. Allow it for QuilloryOrganizer in Privacy &amp; Security.</source>
        <extracomment>%1 is &quot;your system&quot;, with a capital first letter.</extracomment>
        <translation>%1 blocca l&apos;accesso a questa cartella. Consenti l&apos;accesso a QuilloryOrganizer in Privacy e sicurezza.</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>Apri impostazioni privacy</translation>
    </message>
    <message>
        <source>Select New Location...</source>
        <translation>Seleziona nuova posizione...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Rimuovi dalla libreria</translation>
    </message>
    <message>
        <source>This folder contains no embroidery files</source>
        <translation>Questa cartella non contiene file di ricamo</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Azzera filtri</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln files are hidden by active filters</source>
        <translation>
            <numerusform>L&apos;unico file è nascosto dai filtri attivi</numerusform>
            <numerusform>Tutti i %Ln file sono nascosti dai filtri attivi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more files hidden by active filters</source>
        <extracomment>One line in a strip below the last row of the design grid.</extracomment>
        <translation>
            <numerusform>%Ln altro file nascosto dai filtri attivi</numerusform>
            <numerusform>Altri %Ln file nascosti dai filtri attivi</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder could not be read:</source>
        <extracomment>Title over the path of a folder the program may not open; the path follows below.</extracomment>
        <translation>Impossibile leggere questa cartella:</translation>
    </message>
    <message>
        <source>Folders in it could not be read:</source>
        <extracomment>Title over the paths of subfolders the program may not open.</extracomment>
        <translation>Impossibile leggere alcune cartelle al suo interno:</translation>
    </message>
</context>
<context>
    <name>QuilloryApplication</name>
    <message>
        <source>Reveal Diagnostic Log</source>
        <translation>Mostra registro diagnostico</translation>
    </message>
    <message>
        <source>Preview generation keeps crashing and has been paused.</source>
        <translation>La generazione delle anteprime continua ad arrestarsi in modo anomalo ed è stata sospesa.</translation>
    </message>
    <message>
        <source>Preview generation stays paused for this session.</source>
        <translation>La generazione delle anteprime resta sospesa per questa sessione.</translation>
    </message>
    <message>
        <source>Verification will be offered again on the next launch.</source>
        <translation>La verifica verrà proposta di nuovo al prossimo avvio.</translation>
    </message>
    <message>
        <source>Library not moved</source>
        <translation>Libreria non spostata</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Title of a message box (noun).</extracomment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the technical description of the error (usually English).</extracomment>
        <translation>Eccezione non gestita:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Please report this problem to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Segnala questo problema a &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>Eccezione non gestita di tipo sconosciuto.</translation>
    </message>
    <message>
        <source>Preview generation paused</source>
        <translation>Generazione anteprime sospesa</translation>
    </message>
    <message>
        <source>Please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address.</extracomment>
        <translation>Contatta %1.</translation>
    </message>
</context>
<context>
    <name>ReadFailureNote</name>
    <message>
        <source>Cannot be read: %1</source>
        <extracomment>Said of a design in its tile&apos;s tooltip, under the file name, and in the Properties box; %1 is the reason, often the system&apos;s own words (&quot;Permission denied&quot;).</extracomment>
        <translation>Impossibile leggere: %1</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>%1 is already running (process %2) but does not respond. End that process and start the program again.</source>
        <extracomment>Shown in a message box and written to the terminal. %1 is the program&apos;s name, %2 the number of its process.</extracomment>
        <translation>%1 è già in esecuzione (processo %2) ma non risponde. Termina quel processo e avvia di nuovo il programma.</translation>
    </message>
</context>
<context>
    <name>SizeFilterPanel</name>
    <message>
        <source>Width (%1):</source>
        <extracomment>%1 is the unit symbol, &quot;mm&quot; or &quot;in&quot;.</extracomment>
        <translation>Larghezza (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <extracomment>%1 is the unit symbol, &quot;mm&quot; or &quot;in&quot;.</extracomment>
        <translation>Altezza (%1):</translation>
    </message>
    <message>
        <source>include rotated designs</source>
        <extracomment>Size filter: also count designs that fit when turned by 90 degrees.</extracomment>
        <translation>includi disegni ruotati</translation>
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
        <translation>Preparazione…</translation>
    </message>
    <message>
        <source>Importing designs %1 of %2</source>
        <extracomment>Status bar, beside a small progress bar: %1 designs of %2 have their previews.</extracomment>
        <translation>Importazione disegni %1 di %2</translation>
    </message>
</context>
<context>
    <name>TagLabel</name>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on all selected files.</source>
        <translation>Il tag &lt;b&gt;%1&lt;/b&gt; è assegnato a tutti i file selezionati.</translation>
    </message>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on some of the selected files.</source>
        <translation>Il tag &lt;b&gt;%1&lt;/b&gt; è assegnato ad alcuni dei file selezionati.</translation>
    </message>
    <message>
        <source>Remove tag &lt;b&gt;%1&lt;/b&gt; from all selected files</source>
        <translation>Rimuovi il tag &lt;b&gt;%1&lt;/b&gt; da tutti i file selezionati</translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message>
        <source>- untagged files -</source>
        <extracomment>Second row of the tag list: shows the designs that have no tag.</extracomment>
        <translation>- file senza tag -</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <extracomment>Context menu of a tag; %1 is the tag&apos;s name.</extracomment>
        <translation>Elimina «%1»</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos;</source>
        <extracomment>Context menu of a tag; %1 is the tag&apos;s name.</extracomment>
        <translation>Rinomina «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Remove %Ln tags</source>
        <translation>
            <numerusform>Elimina %Ln tag</numerusform>
            <numerusform>Elimina %Ln tag</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagWidget</name>
    <message>
        <source>Add</source>
        <extracomment>Button beside the tag field: adds the tag to the selected designs (verb).</extracomment>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select an existing tag from the drop down list or enter a new tag. The tag is added to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Seleziona un tag esistente dall&apos;elenco a discesa o inseriscine uno nuovo. Il tag viene aggiunto a tutti i file selezionati.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add tag to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aggiungi il tag a tutti i file selezionati.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Nome del tag non consentito!</translation>
    </message>
    <message>
        <source>add tag &apos;%1&apos;</source>
        <translation>aggiungi tag «%1»</translation>
    </message>
    <message>
        <source>remove tag &apos;%1&apos;</source>
        <translation>rimuovi tag «%1»</translation>
    </message>
</context>
<context>
    <name>TagsBox</name>
    <message>
        <source>Tags</source>
        <extracomment>Title of the side bar box that lists the tags (noun, plural).</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Add tag</source>
        <extracomment>Tooltip of an icon button in the Tags box title: creates a new tag.</extracomment>
        <translation>Aggiungi tag</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Elimina tag</translation>
    </message>
    <message>
        <source>Rename tag</source>
        <translation>Rinomina tag</translation>
    </message>
    <message>
        <source>Remove all unused tags</source>
        <translation>Elimina tutti i tag inutilizzati</translation>
    </message>
    <message>
        <source>Show all</source>
        <extracomment>Tooltip of an icon button in the Tags box title: clears the tag filter.</extracomment>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Empty tag name not allowed!</source>
        <translation>Il nome del tag non può essere vuoto!</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Nome del tag non consentito!</translation>
    </message>
    <message>
        <source>Tag with this name already exists!</source>
        <translation>Esiste già un tag con questo nome!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>rename tag</source>
        <translation>rinomina tag</translation>
    </message>
    <message>
        <source>Deleting the tag will also remove it from these files. Continue?</source>
        <translation>Se elimini il tag, verrà rimosso anche da questi file. Continuare?</translation>
    </message>
    <message>
        <source>%1 to combine tags</source>
        <extracomment>Tip under the tag list; %1 is the click that adds to a selection (&quot;Ctrl-click&quot;).</extracomment>
        <translation>%1 per combinare i tag</translation>
    </message>
    <message>
        <source>Hide this tip</source>
        <translation>Nascondi questo suggerimento</translation>
    </message>
    <message numerus="yes">
        <source>The selected tags are attached to %Ln files and will also be removed from them.</source>
        <translation>
            <numerusform>I tag selezionati sono assegnati a %Ln file e verranno rimossi anche da quel file.</numerusform>
            <numerusform>I tag selezionati sono assegnati a %Ln file e verranno rimossi anche da quei file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln tags?</source>
        <translation>
            <numerusform>Eliminare %Ln tag?</numerusform>
            <numerusform>Eliminare %Ln tag?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tag is attached to %Ln files</source>
        <translation>
            <numerusform>Questo tag è assegnato a %Ln file</numerusform>
            <numerusform>Questo tag è assegnato a %Ln file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln unused tags?</source>
        <translation>
            <numerusform>Eliminare %Ln tag inutilizzato?</numerusform>
            <numerusform>Eliminare %Ln tag inutilizzati?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ThreadPool</name>
    <message>
        <source>The thread pool has no free thread id left</source>
        <translation>L&apos;elenco dei fili non ha più ID filo liberi</translation>
    </message>
    <message>
        <source>Corrupt project: duplicate thread id %1 in pool</source>
        <translation>Progetto danneggiato: ID filo %1 duplicato nell&apos;elenco dei fili</translation>
    </message>
    <message>
        <source>Corrupt project: thread id %1 in pool is out of range</source>
        <translation>Progetto danneggiato: l&apos;ID filo %1 nell&apos;elenco dei fili è fuori intervallo</translation>
    </message>
</context>
<context>
    <name>TrackingAgreementDialog</name>
    <message>
        <source>Data collection</source>
        <translation>Raccolta dati</translation>
    </message>
    <message>
        <source>Accept</source>
        <extracomment>Accepts the data-collection agreement.</extracomment>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Declines the data-collection agreement; data collection stays off.</extracomment>
        <translation>Rifiuta</translation>
    </message>
</context>
<context>
    <name>UndoRedoActions</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu entry: takes back the last change of tags, notes, favourites or folders.</extracomment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit menu entry: makes the change taken back by Undo again.</extracomment>
        <translation>&amp;Ripeti</translation>
    </message>
</context>
<context>
    <name>VerificationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Submit files</source>
        <extracomment>Button: sends the listed design files to the maker, who uses them to fix the crash.</extracomment>
        <translation>Invia file</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Verifying design files</source>
        <translation>Verifica dei file di ricamo</translation>
    </message>
    <message>
        <source>QuilloryOrganizer closed unexpectedly while generating previews.
Your design files are being checked — this happens only once.</source>
        <translation>QuilloryOrganizer si è chiuso in modo imprevisto durante la generazione delle anteprime.
È in corso il controllo dei file dei tuoi disegni: succede solo una volta.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Parvane solely for debugging and fixing QuilloryOrganizer. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our privacy policy.</source>
        <translation>Con l&apos;invio, questi file di ricamo vengono trasmessi a Parvane al solo scopo di individuare e correggere errori di QuilloryOrganizer. Non li usiamo per nessun altro scopo. I file vengono trasmessi tramite una connessione cifrata e trattati secondo la nostra informativa sulla privacy.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Parvane solely for debugging and fixing QuilloryOrganizer. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our &lt;a href=&quot;%1&quot;&gt;privacy policy&lt;/a&gt;.</source>
        <translation>Con l&apos;invio, questi file di ricamo vengono trasmessi a Parvane al solo scopo di individuare e correggere errori di QuilloryOrganizer. Non li usiamo per nessun altro scopo. I file vengono trasmessi tramite una connessione cifrata e trattati secondo la nostra &lt;a href=&quot;%1&quot;&gt;informativa sulla privacy&lt;/a&gt;.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%Ln file di ricamo ha causato un arresto anomalo della generazione delle anteprime ed è stato saltato.</numerusform>
            <numerusform>%Ln file di ricamo hanno causato un arresto anomalo della generazione delle anteprime e sono stati saltati.</numerusform>
        </translation>
    </message>
</context>
</TS>
