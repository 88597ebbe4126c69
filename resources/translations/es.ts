<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BackgroundImportHelpProvider</name>
    <message>
        <source>We&apos;re importing your designs — feel free to start browsing right away! Things may feel a little slow until everything is ready, and the size filters switch on once all files are imported. You can even close the app in the meantime; importing simply picks up again the next time you open it.</source>
        <translation>Estamos importando tus diseños: ¡puedes empezar a explorarlos ahora mismo! Puede que todo vaya un poco lento hasta que esté listo, y los filtros de tamaño se activarán en cuanto se hayan importado todos los archivos. Incluso puedes cerrar la aplicación mientras tanto: la importación continuará la próxima vez que la abras.</translation>
    </message>
</context>
<context>
    <name>CatalogExportController</name>
    <message>
        <source>Nothing to export</source>
        <translation>No hay nada que exportar</translation>
    </message>
    <message>
        <source>The chosen set holds no designs. Choose other designs for the catalog.</source>
        <translation>El conjunto elegido no contiene diseños. Elige otros diseños para el catálogo.</translation>
    </message>
    <message>
        <source>No valid design to export</source>
        <translation>No hay ningún diseño válido para exportar</translation>
    </message>
    <message>
        <source>Some designs could not be read</source>
        <translation>No se pudieron leer algunos diseños</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <extracomment>File type in the save dialog.</extracomment>
        <translation>Archivos PDF</translation>
    </message>
    <message>
        <source>Save Catalog as PDF</source>
        <translation>Guardar catálogo como PDF</translation>
    </message>
    <message>
        <source>The catalog could not be drawn.</source>
        <translation>No se pudo generar el catálogo.</translation>
    </message>
    <message>
        <source>Embroidery pattern catalog</source>
        <extracomment>The title stored in the PDF file, shown by PDF viewers.</extracomment>
        <translation>Catálogo de diseños de bordado</translation>
    </message>
    <message>
        <source>The catalog could not be saved.</source>
        <translation>No se pudo guardar el catálogo.</translation>
    </message>
    <message>
        <source>The catalog could not be printed.</source>
        <extracomment>Followed by the printer&apos;s name.</extracomment>
        <translation>No se pudo imprimir el catálogo.</translation>
    </message>
    <message numerus="yes">
        <source>None of the %Ln chosen designs could be read, so the catalog would be empty.</source>
        <translation>
            <numerusform>No se pudo leer el diseño elegido, así que el catálogo quedaría vacío.</numerusform>
            <numerusform>No se pudo leer ninguno de los %Ln diseños elegidos, así que el catálogo quedaría vacío.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %1 designs could not be read and are left out of the catalog.</source>
        <extracomment>%Ln is the number of designs left out, %1 the number of all chosen.</extracomment>
        <translation>
            <numerusform>%Ln de los %1 diseños no se pudo leer y queda fuera del catálogo.</numerusform>
            <numerusform>%Ln de los %1 diseños no se pudieron leer y quedan fuera del catálogo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogExportDialog</name>
    <message>
        <source>Export Catalog</source>
        <translation>Exportar catálogo</translation>
    </message>
    <message>
        <source>Designs</source>
        <extracomment>Title of the box that chooses which designs go into the catalog (noun, plural).</extracomment>
        <translation>Diseños</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>A4</source>
        <extracomment>Paper size (ISO A4).</extracomment>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <extracomment>Paper size (8.5 x 11 inches).</extracomment>
        <translation>Carta (EE. UU.)</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>Buttons (verbs): print the catalog, or save it as a PDF file.</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message numerus="yes">
        <source>All designs (%Ln)</source>
        <extracomment>The number in parentheses counts the designs of this choice.</extracomment>
        <translation>
            <numerusform>Todos los diseños (%Ln)</numerusform>
            <numerusform>Todos los diseños (%Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Currently visible designs (%Ln)</source>
        <extracomment>The designs that the filters leave in the grid; the number counts them.</extracomment>
        <translation>
            <numerusform>Diseño visible actualmente (%Ln)</numerusform>
            <numerusform>Diseños visibles actualmente (%Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected designs (%Ln)</source>
        <translation>
            <numerusform>Diseño seleccionado (%Ln)</numerusform>
            <numerusform>Diseños seleccionados (%Ln)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogRenderer</name>
    <message>
        <source>Exporting embroidery pattern %1/%2...</source>
        <extracomment>Progress text: the number of the design being drawn and the number of all.</extracomment>
        <translation>Exportando diseño %1/%2...</translation>
    </message>
</context>
<context>
    <name>ColorsBox</name>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Nombre del color</translation>
    </message>
    <message>
        <source>Chart</source>
        <extracomment>Column header: the thread maker&apos;s colour chart of the colour.</extracomment>
        <translation>Carta de colores</translation>
    </message>
    <message>
        <source>undefined</source>
        <extracomment>A thread without a colour name or chart in the design file.</extracomment>
        <translation>sin definir</translation>
    </message>
</context>
<context>
    <name>DataModelReader</name>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>No se pudo abrir el archivo «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid QuilloryOrganizer project file</source>
        <translation>«%1» no es un archivo de proyecto de QuilloryOrganizer válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a &apos;%2&apos; file, not a QuilloryOrganizer project</source>
        <translation>«%1» es un archivo «%2», no un proyecto de QuilloryOrganizer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses text schema %2; this build reads up to schema %3.</source>
        <translation>«%1» usa el esquema de texto %2; esta versión lee hasta el esquema %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuilloryOrganizer project file</source>
        <translation>«%1» no es un archivo de proyecto de QuilloryOrganizer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no valid format version</source>
        <translation>«%1» no tiene una versión de formato válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses project format %2; this build reads up to format %3.</source>
        <translation>«%1» usa el formato de proyecto %2; esta versión lee hasta el formato %3.</translation>
    </message>
    <message>
        <source>XML parser error: %1</source>
        <translation>Error del analizador XML: %1</translation>
    </message>
    <message>
        <source>XML parser error: %1 (line %2)</source>
        <translation>Error del analizador XML: %1 (línea %2)</translation>
    </message>
    <message>
        <source>This file cannot be loaded because it was created with a newer version of QuilloryOrganizer</source>
        <translation>Este archivo no se puede cargar porque se creó con una versión más reciente de QuilloryOrganizer</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Elemento de lista desconocido: «%1»</translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%Ln designs selected</source>
        <extracomment>Greyed heading of the design menu when several designs are selected.</extracomment>
        <translation>
            <numerusform>%Ln diseño seleccionado</numerusform>
            <numerusform>%Ln diseños seleccionados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln folders)</source>
        <extracomment>Design menu entry when the designs lie in several folders: %1 is the entry that shows them in the file manager, the count is how many folders will open.</extracomment>
        <translation>
            <numerusform>%1 (%Ln carpeta)</numerusform>
            <numerusform>%1 (%Ln carpetas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <extracomment>Design menu entry: opens the design file in the application the system associates with it.</extracomment>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message>
        <source>Go to Folder</source>
        <translation>Ir a la carpeta</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>«%1» ya no está en su ubicación.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln design(s) could not be opened.</source>
        <translation>
            <numerusform>No se pudo abrir %Ln diseño.</numerusform>
            <numerusform>No se pudieron abrir %Ln diseños.</numerusform>
        </translation>
    </message>
    <message>
        <source>You do not have permission to read “%1”.</source>
        <translation>No tienes permiso para leer «%1».</translation>
    </message>
    <message>
        <source>No application is set up to open “%1”.</source>
        <translation>No hay ninguna aplicación configurada para abrir «%1».</translation>
    </message>
    <message>
        <source>The desktop refused to open “%1”.</source>
        <translation>El escritorio se negó a abrir «%1».</translation>
    </message>
    <message>
        <source>Choose an application for embroidery files in your desktop&apos;s settings, then try again.</source>
        <translation>Elige una aplicación para los archivos de bordado en la configuración del escritorio y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>DirectoriesBox</name>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>No folders yet</source>
        <translation>Aún no hay carpetas</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Añadir carpeta</translation>
    </message>
</context>
<context>
    <name>DirectoryModel</name>
    <message>
        <source>%1 [missing]</source>
        <extracomment>A watched folder that is not on disk; %1 is its name.</extracomment>
        <translation>%1 [no encontrada]</translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message>
        <source>Several folders are named &apos;%1&apos;</source>
        <translation>Hay varias carpetas llamadas «%1»</translation>
    </message>
    <message>
        <source>To use it as the new location of the missing folder, select the missing folder in Folders and click &apos;Select New Location...&apos;</source>
        <extracomment>&apos;Folders&apos; is the title of the folder list in the left side bar and &apos;Select New Location...&apos; the button shown for a missing folder: use their translations.</extracomment>
        <translation>Para usarla como nueva ubicación de la carpeta no encontrada, selecciona esa carpeta en Carpetas y haz clic en «Seleccionar nueva ubicación...»</translation>
    </message>
    <message>
        <source>Add folder &apos;%1&apos; to your library?</source>
        <translation>¿Añadir la carpeta «%1» a tu biblioteca?</translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation>No hay nada que añadir</translation>
    </message>
    <message>
        <source>QuilloryOrganizer keeps your embroidery designs in order: drop design files or the folder containing them.</source>
        <translation>QuilloryOrganizer mantiene ordenados tus diseños de bordado: suelta aquí archivos de diseño o la carpeta que los contiene.</translation>
    </message>
    <message>
        <source>Supported formats: %1</source>
        <translation>Formatos compatibles: %1</translation>
    </message>
    <message numerus="yes">
        <source>It contains %Ln+ designs.</source>
        <extracomment>The count stopped early: the folder holds at least this many designs.</extracomment>
        <translation>
            <numerusform>Contiene al menos %Ln diseño.</numerusform>
            <numerusform>Contiene al menos %Ln diseños.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It contains %Ln designs.</source>
        <translation>
            <numerusform>Contiene %Ln diseño.</numerusform>
            <numerusform>Contiene %Ln diseños.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message>
        <source>Add folders</source>
        <translation>Añadir carpetas</translation>
    </message>
    <message>
        <source>Add the folders containing the dropped designs to your library?</source>
        <translation>¿Añadir a tu biblioteca las carpetas que contienen los diseños soltados?</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button (verb): add the checked folders to the library.</extracomment>
        <translation>Añadir</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln+ designs)</source>
        <extracomment>%1 is a folder&apos;s name; the count stopped early, the folder holds at least this many.</extracomment>
        <translation>
            <numerusform>%1 (al menos %Ln diseño)</numerusform>
            <numerusform>%1 (al menos %Ln diseños)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln designs)</source>
        <extracomment>%1 is a folder&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 (%Ln diseño)</numerusform>
            <numerusform>%1 (%Ln diseños)</numerusform>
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
        <translation>No se encontró ninguna memoria USB extraíble</translation>
    </message>
    <message>
        <source>They may have been moved, renamed, deleted, or are on a drive that is not connected. Use Rescan to update your library.</source>
        <extracomment>&apos;Rescan&apos; is the entry of the File menu and the toolbar: use its translation.</extracomment>
        <translation>Puede que se hayan movido, cambiado de nombre o eliminado, o que estén en una unidad que no está conectada. Usa «Reescanear» para actualizar tu biblioteca.</translation>
    </message>
    <message>
        <source>Each of them will be copied under a name of its own.</source>
        <translation>Cada uno de esos diseños se copiará con un nombre propio.</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button (verb): copy the files to the chosen drive.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Replace the files on the drive, or keep both under different names?</source>
        <translation>¿Reemplazar los archivos de la memoria USB o conservar ambos con nombres distintos?</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <extracomment>Button: keep the files on the drive and copy the new ones under other names.</extracomment>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button (verb): replace the files on the drive.</extracomment>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>The USB drive is full.</source>
        <translation>La memoria USB está llena.</translation>
    </message>
    <message>
        <source>%1 needed, %2 available.</source>
        <translation>Se necesitan %1 y hay %2 disponibles.</translation>
    </message>
    <message>
        <source>Copying file %1...</source>
        <extracomment>Progress text; %1 is a file name.</extracomment>
        <translation>Copiando el archivo %1...</translation>
    </message>
    <message>
        <source>The file is no longer on your drive.</source>
        <translation>El archivo ya no está en tu disco.</translation>
    </message>
    <message>
        <source>Copying was cancelled.</source>
        <translation>Se canceló la copia.</translation>
    </message>
    <message>
        <source>Use Rescan to update your library.</source>
        <extracomment>&apos;Rescan&apos; is the entry of the File menu and the toolbar: use its translation.</extracomment>
        <translation>Usa «Reescanear» para actualizar tu biblioteca.</translation>
    </message>
    <message>
        <source>The USB drive is no longer available.</source>
        <translation>La memoria USB ya no está disponible.</translation>
    </message>
    <message>
        <source>Re-connect the drive and try again.</source>
        <translation>Vuelve a conectar la memoria USB e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The USB drive is write-protected.</source>
        <translation>La memoria USB está protegida contra escritura.</translation>
    </message>
    <message>
        <source>Check the write-protection switch on the drive.</source>
        <translation>Comprueba el interruptor de protección contra escritura de la memoria USB.</translation>
    </message>
    <message>
        <source>Not enough free space on the USB drive.</source>
        <translation>No hay suficiente espacio libre en la memoria USB.</translation>
    </message>
    <message>
        <source>%1 is blocking QuilloryOrganizer from writing to the USB drive.</source>
        <extracomment>%1 is &quot;your system&quot; (translated on its own), its first letter made upper case.</extracomment>
        <translation>%1 impide que QuilloryOrganizer escriba en la memoria USB.</translation>
    </message>
    <message>
        <source>Check that the drive is mounted with write access for your user.</source>
        <translation>Comprueba que la memoria USB esté montada con permiso de escritura para tu usuario.</translation>
    </message>
    <message>
        <source>The files could not be copied.</source>
        <translation>No se pudieron copiar los archivos.</translation>
    </message>
    <message>
        <source>Technical detail: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>Detalle técnico: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be copied.</source>
        <translation>
            <numerusform>Se copiará %Ln archivo.</numerusform>
            <numerusform>Se copiarán %Ln archivos.</numerusform>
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
            <numerusform>y %Ln más</numerusform>
            <numerusform>y %Ln más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%Ln archivo ya no está en tu disco.</numerusform>
            <numerusform>%Ln archivos ya no están en tu disco.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %Ln file(s)?</source>
        <translation>
            <numerusform>¿Copiar el archivo restante?</numerusform>
            <numerusform>¿Copiar los %Ln archivos restantes?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file name(s) are used by more than one selected design.</source>
        <translation>
            <numerusform>%Ln nombre de archivo se repite en varios de los diseños seleccionados.</numerusform>
            <numerusform>%Ln nombres de archivo se repiten en varios de los diseños seleccionados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) already exist on the USB drive.</source>
        <translation>
            <numerusform>%Ln archivo ya existe en la memoria USB.</numerusform>
            <numerusform>%Ln archivos ya existen en la memoria USB.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) were not copied.</source>
        <translation>
            <numerusform>No se copió %Ln archivo.</numerusform>
            <numerusform>No se copiaron %Ln archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) were copied successfully.</source>
        <translation>
            <numerusform>Se copió %Ln archivo correctamente.</numerusform>
            <numerusform>Se copiaron %Ln archivos correctamente.</numerusform>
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
            <numerusform>No se copió %Ln archivo más.</numerusform>
            <numerusform>No se copiaron %Ln archivos más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be copied.</source>
        <translation>
            <numerusform>No se pudo copiar %Ln archivo.</numerusform>
            <numerusform>No se pudieron copiar %Ln archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy embroidery files to USB</source>
        <translation>Copiar archivos de bordado a una memoria USB</translation>
    </message>
    <message>
        <source>Select target:</source>
        <extracomment>Label of the list of USB drives.</extracomment>
        <translation>Selecciona el destino:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>change notes</source>
        <translation>cambiar notas</translation>
    </message>
    <message>
        <source>update file tags</source>
        <translation>actualizar etiquetas del archivo</translation>
    </message>
    <message>
        <source>add tag</source>
        <translation>añadir etiqueta</translation>
    </message>
    <message>
        <source>remove tag</source>
        <translation>quitar etiqueta</translation>
    </message>
    <message>
        <source>mark as favorite</source>
        <translation>marcar como favorito</translation>
    </message>
    <message>
        <source>clear favorite flag</source>
        <translation>quitar de favoritos</translation>
    </message>
</context>
<context>
    <name>FileSync</name>
    <message>
        <source>Importer error:</source>
        <translation>Error del importador:</translation>
    </message>
    <message>
        <source>Checking designs %1 of %2</source>
        <translation>Comprobando diseños: %1 de %2</translation>
    </message>
    <message>
        <source>Matching %1</source>
        <translation>Comparando %1</translation>
    </message>
    <message>
        <source>Reconnecting %1</source>
        <translation>Reconectando %1</translation>
    </message>
    <message>
        <source>Aborting...</source>
        <extracomment>Progress text while a cancelled scan stops.</extracomment>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <extracomment>Progress text; %1 is a file name.</extracomment>
        <translation>Cargando %1</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Size</source>
        <extracomment>Button that opens the filter by design size (width and height).</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Available once importing finishes</source>
        <translation>Disponible cuando termine la importación</translation>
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
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Show only favorites</source>
        <extracomment>Tooltip of the star button of the filter bar; it can be switched on and off.</extracomment>
        <translation>Mostrar solo favoritos</translation>
    </message>
    <message>
        <source>Refresh the designs shown</source>
        <extracomment>Tooltip of the filter bar&apos;s refresh button: the grid is filtered anew.</extracomment>
        <translation>Actualizar los diseños mostrados</translation>
    </message>
</context>
<context>
    <name>FolderActionsMenu</name>
    <message>
        <source>Open in %1</source>
        <extracomment>Folder menu entry; %1 is &quot;file manager&quot;.</extracomment>
        <translation>Abrir en el %1</translation>
    </message>
</context>
<context>
    <name>FolderHintImage</name>
    <message>
        <source>Documents</source>
        <comment>example parent folder in the first-start illustration</comment>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>My Embroidery Files</source>
        <comment>the folder the user should select, in the first-start illustration</comment>
        <translation>Mis bordados</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Flores</translation>
    </message>
    <message>
        <source>Animals</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Animales</translation>
    </message>
    <message>
        <source>Select this folder</source>
        <comment>callout in the first-start illustration</comment>
        <translation>Selecciona esta carpeta</translation>
    </message>
</context>
<context>
    <name>InstallationMigration</name>
    <message>
        <source>Your library stays in &quot;%1&quot;: it could not be moved to &quot;%2&quot;.</source>
        <translation>Tu biblioteca se queda en «%1»: no se pudo mover a «%2».</translation>
    </message>
</context>
<context>
    <name>LibraryOperations</name>
    <message>
        <source>QuilloryOrganizer Backup files</source>
        <translation>Archivos de copia de seguridad de QuilloryOrganizer</translation>
    </message>
    <message>
        <source>Select the folder with your embroidery files</source>
        <translation>Selecciona la carpeta con tus archivos de bordado</translation>
    </message>
    <message>
        <source>Subfolders cannot be removed</source>
        <translation>No se pueden quitar subcarpetas</translation>
    </message>
    <message>
        <source>Select the top-level folder to remove it.</source>
        <translation>Selecciona la carpeta principal para quitarla.</translation>
    </message>
    <message>
        <source>Remove selected folder from list?</source>
        <extracomment>The folder stays on disk; only the library stops watching it.</extracomment>
        <translation>¿Quitar la carpeta seleccionada de la lista?</translation>
    </message>
    <message numerus="yes">
        <source>Remove them from your QuilloryOrganizer library? This will also remove tags, notes, and favorites for these files.</source>
        <extracomment>Follows &quot;%Ln file(s) are no longer accessible.&quot;; one file is &quot;it&quot; and &quot;this file&quot;.</extracomment>
        <translation>
            <numerusform>¿Quitarlo de tu biblioteca de QuilloryOrganizer? También se eliminarán las etiquetas, las notas y el favorito de este archivo.</numerusform>
            <numerusform>¿Quitarlos de tu biblioteca de QuilloryOrganizer? También se eliminarán las etiquetas, las notas y los favoritos de estos archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select New Location</source>
        <translation>Seleccionar nueva ubicación</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your library</source>
        <translation>«%1» ya está en tu biblioteca</translation>
    </message>
    <message>
        <source>Use &apos;%1&apos; as the new location of &apos;%2&apos;?</source>
        <extracomment>%1 is the folder just chosen, %2 the missing folder of the library.</extracomment>
        <translation>¿Usar «%1» como nueva ubicación de «%2»?</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: take the chosen folder as the missing folder&apos;s new location.</extracomment>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Add as New Folder</source>
        <translation>Añadir como carpeta nueva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Error en la copia de seguridad</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Crear copia de seguridad</translation>
    </message>
    <message>
        <source>Could not create backup file.</source>
        <translation>No se pudo crear el archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>Save Library Backup</source>
        <translation>Guardar copia de seguridad de la biblioteca</translation>
    </message>
    <message>
        <source>Could not write the backup to that location.</source>
        <translation>No se pudo escribir la copia de seguridad en esa ubicación.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Restore backup?</source>
        <translation>¿Restaurar la copia de seguridad?</translation>
    </message>
    <message>
        <source>This will replace your current configuration with the backup.</source>
        <translation>Tu configuración actual se sustituirá por la de la copia de seguridad.</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Error al restaurar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%Ln archivo ya no está accesible.</numerusform>
            <numerusform>%Ln archivos ya no están accesibles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln new design(s) will be added.</source>
        <translation>
            <numerusform>Se añadirá %Ln diseño nuevo.</numerusform>
            <numerusform>Se añadirán %Ln diseños nuevos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln missing design(s) will be removed.</source>
        <translation>
            <numerusform>Se quitará %Ln diseño que ya no se encuentra.</numerusform>
            <numerusform>Se quitarán %Ln diseños que ya no se encuentran.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>Below a list of folders that could not be read.</extracomment>
        <translation>
            <numerusform>y %Ln más</numerusform>
            <numerusform>y %Ln más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s) could not be read.</source>
        <translation>
            <numerusform>No se pudo leer %Ln carpeta.</numerusform>
            <numerusform>No se pudieron leer %Ln carpetas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designs in them are not in your library or were not brought up to date. Check that you are allowed to open these folders.</source>
        <translation>
            <numerusform>Los diseños que contiene no están en tu biblioteca o no se actualizaron. Comprueba que tienes permiso para abrir esta carpeta.</numerusform>
            <numerusform>Los diseños que contienen no están en tu biblioteca o no se actualizaron. Comprueba que tienes permiso para abrir estas carpetas.</numerusform>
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
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Failed to load configuration:</source>
        <extracomment>Followed by the reader&apos;s error and the path of the library file.</extracomment>
        <translation>No se pudo cargar la configuración:</translation>
    </message>
    <message>
        <source>To start fresh, delete this file and restart the application.
This will remove your folder list, tags, and favorites.</source>
        <translation>Para empezar de cero, elimina este archivo y reinicia la aplicación.
Se borrarán tu lista de carpetas, tus etiquetas y tus favoritos.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Añadir carpeta...</translation>
    </message>
    <message>
        <source>&amp;Remove folder</source>
        <extracomment>Menu entry and toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Quitar carpeta</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <extracomment>Toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>&amp;Zoom out</source>
        <extracomment>Toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>Copy to USB</source>
        <extracomment>Toolbar button (text under the icon) and menu entry: copies the selected design files to a USB stick.</extracomment>
        <translation>Copiar a USB</translation>
    </message>
    <message>
        <source>Re&amp;scan</source>
        <extracomment>Menu entry and toolbar button (text under the icon): looks for new, changed and missing designs in the library&apos;s folders.</extracomment>
        <translation>&amp;Reescanear</translation>
    </message>
    <message>
        <source>Re&amp;load all files</source>
        <translation>Recargar &amp;todos los archivos</translation>
    </message>
    <message>
        <source>Create &amp;Backup...</source>
        <translation>&amp;Crear copia de seguridad...</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup...</source>
        <translation>Restaurar c&amp;opia de seguridad...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): saves the catalog of designs as a PDF.</extracomment>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <source>Print catalog...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): prints the catalog of designs.</extracomment>
        <translation>Imprimir catálogo...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The name of the window&apos;s toolbar.</extracomment>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library — will retry on the next change.</source>
        <extracomment>Status bar message; the library is saved again after the user&apos;s next change.</extracomment>
        <translation>No se pudo guardar tu biblioteca; se volverá a intentar con el próximo cambio.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library</source>
        <translation>No se pudo guardar tu biblioteca</translation>
    </message>
    <message>
        <source>Your library could not be saved.</source>
        <translation>Tu biblioteca no se ha podido guardar.</translation>
    </message>
    <message>
        <source>Retry</source>
        <extracomment>Button: try to save the library again.</extracomment>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Save a Backup…</source>
        <translation>Guardar una copia de seguridad…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>No embroidery files selected!</source>
        <translation>¡No hay archivos de bordado seleccionados!</translation>
    </message>
    <message>
        <source>Please select the files you want to copy to your USB drive.</source>
        <translation>Selecciona los archivos que quieres copiar a tu memoria USB.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open your library</source>
        <translation>No se pudo abrir tu biblioteca</translation>
    </message>
    <message>
        <source>Your library is kept in this folder, which cannot be opened:</source>
        <extracomment>Followed by the path of the folder and the system&apos;s reason.</extracomment>
        <translation>Tu biblioteca se guarda en esta carpeta, que no se puede abrir:</translation>
    </message>
    <message>
        <source>Connect the drive that holds it or make the folder accessible, then start the application again.</source>
        <translation>Conecta la unidad que la contiene o haz accesible la carpeta y vuelve a iniciar la aplicación.</translation>
    </message>
    <message>
        <source>Solve the problem and try again, or save a backup of your library to another location.</source>
        <extracomment>Below the system&apos;s reason why the library could not be saved.</extracomment>
        <translation>Soluciona el problema e inténtalo de nuevo, o guarda una copia de seguridad de tu biblioteca en otra ubicación.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln change(s) to designs no longer in your library can no longer be undone.</source>
        <extracomment>Status bar note after designs left the library (a rescan removed files that are gone); their earlier changes left the Undo history with them.</extracomment>
        <translation>
            <numerusform>%Ln cambio en diseños que ya no están en tu biblioteca ya no se puede deshacer.</numerusform>
            <numerusform>%Ln cambios en diseños que ya no están en tu biblioteca ya no se pueden deshacer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>file manager</source>
        <extracomment>The desktop&apos;s program that shows folders and files; put into texts such as &quot;Open in %1&quot;.</extracomment>
        <translation>gestor de archivos</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Menu entry and button: shows the selected files in the desktop&apos;s file manager.</extracomment>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Ctrl-click</source>
        <extracomment>The click that adds an item to a selection; put into &quot;%1 to combine tags&quot;.</extracomment>
        <translation>Ctrl+clic</translation>
    </message>
    <message>
        <source>your system</source>
        <extracomment>The system as a whole; the subject of sentences such as &quot;%1 is blocking QuilloryOrganizer from writing to the USB drive.&quot;, with its first letter made upper case there.</extracomment>
        <translation>tu sistema</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Our privacy policy explains how the data is used.</source>
        <translation>Nuestra política de privacidad explica cómo se usan los datos.</translation>
    </message>
    <message>
        <source>Our &lt;a href=&quot;%1&quot;&gt;privacy policy&lt;/a&gt; explains how the data is used.</source>
        <translation>Nuestra &lt;a href=&quot;%1&quot;&gt;política de privacidad&lt;/a&gt; explica cómo se usan los datos.</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Reinicia la aplicación para aplicar el nuevo idioma.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>use imperial units (inch)</source>
        <translation>usar unidades imperiales (pulgadas)</translation>
    </message>
    <message>
        <source>Tags, notes and design previews are stored in this directory:</source>
        <translation>Las etiquetas, las notas y las vistas previas de los diseños se guardan en esta carpeta:</translation>
    </message>
    <message>
        <source>Open...</source>
        <extracomment>Button under the data folder&apos;s path: shows that folder in the file manager.</extracomment>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Tab title: the general settings.</extracomment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&lt;b&gt;QuilloryOrganizer updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Actualizaciones de QuilloryOrganizer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Incluir actualizaciones beta (siempre activado en las versiones beta)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Help us improve QuilloryOrganizer&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enabling this option transmits the following data. No private or personal data is transferred.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Number of processor cores, memory, display size&lt;/li&gt;&lt;li&gt;Operating system (type, version)&lt;/li&gt;&lt;li&gt;Application version and timings&lt;/li&gt;&lt;li&gt;Anonymous usage events (screens, widgets)&lt;/li&gt;&lt;li&gt;Random user identifier: %1&lt;/li&gt;&lt;li&gt;Days since the application was installed&lt;/li&gt;&lt;li&gt;File information (format, number of stitches)&lt;/li&gt;&lt;li&gt;Do-not-track status&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <extracomment>Rich text. %1 is the random user identifier, %2 the closing sentence about the privacy policy (translated on its own).</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Ayúdanos a mejorar QuilloryOrganizer&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Al activar esta opción se transmiten los siguientes datos. No se transfiere ningún dato privado ni personal.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Número de núcleos del procesador, memoria, tamaño de pantalla&lt;/li&gt;&lt;li&gt;Sistema operativo (tipo, versión)&lt;/li&gt;&lt;li&gt;Versión de la aplicación y tiempos&lt;/li&gt;&lt;li&gt;Eventos de uso anónimos (pantallas, controles)&lt;/li&gt;&lt;li&gt;Identificador de usuario aleatorio: %1&lt;/li&gt;&lt;li&gt;Días desde que se instaló la aplicación&lt;/li&gt;&lt;li&gt;Información de los archivos (formato, número de puntadas)&lt;/li&gt;&lt;li&gt;Estado de «No rastrear»&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Activar la recopilación de datos</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <extracomment>Tab title; &quot;&amp;&amp;&quot; shows as a single &quot;&amp;&quot;.</extracomment>
        <translation>Actualizaciones y privacidad</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the dialog.</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PreviewPipelineWorker</name>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a design cannot be read: its name stands for a folder, a device or the like.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>larger than any design file</source>
        <translation>más grande que cualquier archivo de bordado</translation>
    </message>
    <message>
        <source>reading it did not finish in time; its drive may be slow or unreachable</source>
        <translation>la lectura no terminó a tiempo; puede que su unidad sea lenta o no esté disponible</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Undo and Redo are not available until this is done.</source>
        <extracomment>Shown in the progress sheet when Undo or Redo is pressed while an operation on the library (a scan, a restore...) runs.</extracomment>
        <translation>Deshacer y Rehacer no están disponibles hasta que esto termine.</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>no se puede añadir la propiedad a la lista (etiqueta de elemento esperada: «%1»): tipo incorrecto</translation>
    </message>
    <message>
        <source>new tag</source>
        <translation>nueva etiqueta</translation>
    </message>
    <message>
        <source>remove tag</source>
        <translation>eliminar etiqueta</translation>
    </message>
    <message>
        <source>Corrupt project: file references unknown thread id %1</source>
        <translation>Proyecto dañado: un archivo hace referencia al identificador de hilo desconocido %1</translation>
    </message>
    <message>
        <source>Corrupt project: more than one record for the file %1</source>
        <translation>Proyecto dañado: hay más de un registro para el archivo %1</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Preparing %1</source>
        <translation>Preparando %1</translation>
    </message>
    <message>
        <source>Backup file is not a valid QuilloryOrganizer backup.</source>
        <translation>El archivo no es una copia de seguridad válida de QuilloryOrganizer.</translation>
    </message>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>No se pudo abrir el archivo «%1»</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2</source>
        <translation>No se pudo leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>This backup uses text schema %1; this build restores up to schema %2.</source>
        <translation>Esta copia de seguridad usa el esquema de texto %1; esta versión restaura hasta el esquema %2.</translation>
    </message>
    <message>
        <source>This backup uses project format %1; this build restores up to format %2.</source>
        <translation>Esta copia de seguridad usa el formato de proyecto %1; esta versión restaura hasta el formato %2.</translation>
    </message>
    <message>
        <source>Cannot read backup file.</source>
        <translation>No se puede leer el archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>Backup file does not contain project data.</source>
        <translation>El archivo de copia de seguridad no contiene datos del proyecto.</translation>
    </message>
    <message>
        <source>Cannot write project file.</source>
        <translation>No se puede escribir el archivo del proyecto.</translation>
    </message>
    <message>
        <source>Cannot open the library folder %1: %2</source>
        <translation>No se puede abrir la carpeta de la biblioteca %1: %2</translation>
    </message>
    <message>
        <source>The library&apos;s data is %1, more than the %2 a backup can hold.</source>
        <translation>Los datos de la biblioteca ocupan %1, más de los %2 que admite una copia de seguridad.</translation>
    </message>
    <message>
        <source>Cannot build the backup archive.</source>
        <translation>No se puede crear el archivo comprimido de la copia de seguridad.</translation>
    </message>
    <message>
        <source>The backup&apos;s library data is %1, more than the %2 a backup can hold.</source>
        <translation>Los datos de biblioteca de la copia de seguridad ocupan %1, más de los %2 que admite una copia de seguridad.</translation>
    </message>
    <message>
        <source>Cannot unpack the backup into the temporary folder %1: %2</source>
        <translation>No se puede descomprimir la copia de seguridad en la carpeta temporal %1: %2</translation>
    </message>
    <message>
        <source>Backup file is damaged.</source>
        <extracomment>The backup archive was cut short (a copy or download that did not finish) or its contents are corrupted.</extracomment>
        <translation>El archivo de copia de seguridad está dañado.</translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Caption of the design&apos;s file name (noun).</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Caption of the design&apos;s name as stored inside the design file.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Caption of the design&apos;s width and height.</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Puntadas</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Etiquetas:</translation>
    </message>
    <message>
        <source>none selected</source>
        <extracomment>Shown in place of the file name when no design or several designs are selected.</extracomment>
        <translation>ninguno seleccionado</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A caption of the Properties box followed by its colon; %1 is &quot;File&quot;, &quot;Name&quot;, ...</extracomment>
        <translation>%1:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln seleccionado</numerusform>
            <numerusform>%Ln seleccionados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Flushing all settings</source>
        <translation>Borrando todos los ajustes</translation>
    </message>
    <message>
        <source>any</source>
        <extracomment>First entry of the file-type and size lists: no limit, every value is shown.</extracomment>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Unit symbol: inches.</extracomment>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>w</source>
        <extracomment>Size filter tooltip: one-letter abbreviation of &quot;width&quot;.</extracomment>
        <translation>an</translation>
    </message>
    <message>
        <source>h</source>
        <extracomment>Size filter tooltip: one-letter abbreviation of &quot;height&quot;.</extracomment>
        <translation>al</translation>
    </message>
    <message>
        <source>- show all files -</source>
        <extracomment>First row of the tag list: shows the designs whatever their tags.</extracomment>
        <translation>- mostrar todos los archivos -</translation>
    </message>
    <message>
        <source>&lt;enter tag name&gt;</source>
        <extracomment>Text of a new row in the tag list until the user types the tag&apos;s name.</extracomment>
        <translation>&lt;nombre de la etiqueta&gt;</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Add the folder that contains your embroidery files</source>
        <translation>Añade la carpeta que contiene tus archivos de bordado</translation>
    </message>
    <message>
        <source>QuilloryOrganizer finds all designs in that folder and in all its subfolders.</source>
        <translation>QuilloryOrganizer encuentra todos los diseños de esa carpeta y de todas sus subcarpetas.</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Añadir carpeta...</translation>
    </message>
    <message>
        <source>or drop files and folders here</source>
        <extracomment>Small line under the &quot;Add folder...&quot; button of the empty grid.</extracomment>
        <translation>o suelta aquí archivos y carpetas</translation>
    </message>
    <message>
        <source>Select a folder to browse embroidery files</source>
        <translation>Selecciona una carpeta para ver sus archivos de bordado</translation>
    </message>
    <message>
        <source>Folder not available:</source>
        <extracomment>Title over the path of a watched folder that is not on disk; the path follows below.</extracomment>
        <translation>Carpeta no disponible:</translation>
    </message>
    <message>
        <source>%1 blocks access to this folder. Allow it for QuilloryOrganizer in Privacy &amp; Security.</source>
        <extracomment>%1 is &quot;your system&quot;, with a capital first letter.</extracomment>
        <translation>%1 bloquea el acceso a esta carpeta. Permite el acceso a QuilloryOrganizer en Privacidad y seguridad.</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>Abrir ajustes de privacidad</translation>
    </message>
    <message>
        <source>Select New Location...</source>
        <translation>Seleccionar nueva ubicación...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Quitar de la biblioteca</translation>
    </message>
    <message>
        <source>This folder contains no embroidery files</source>
        <translation>Esta carpeta no contiene archivos de bordado</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Borrar filtros</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln files are hidden by active filters</source>
        <translation>
            <numerusform>El único archivo está oculto por los filtros activos</numerusform>
            <numerusform>Los %Ln archivos están ocultos por los filtros activos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more files hidden by active filters</source>
        <extracomment>One line in a strip below the last row of the design grid.</extracomment>
        <translation>
            <numerusform>%Ln archivo más oculto por los filtros activos</numerusform>
            <numerusform>%Ln archivos más ocultos por los filtros activos</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder could not be read:</source>
        <extracomment>Title over the path of a folder the program may not open; the path follows below.</extracomment>
        <translation>No se pudo leer esta carpeta:</translation>
    </message>
    <message>
        <source>Folders in it could not be read:</source>
        <extracomment>Title over the paths of subfolders the program may not open.</extracomment>
        <translation>No se pudieron leer carpetas que contiene:</translation>
    </message>
</context>
<context>
    <name>QuilloryApplication</name>
    <message>
        <source>Reveal Diagnostic Log</source>
        <translation>Mostrar el registro de diagnóstico</translation>
    </message>
    <message>
        <source>Preview generation keeps crashing and has been paused.</source>
        <translation>La generación de vistas previas falla una y otra vez y se ha puesto en pausa.</translation>
    </message>
    <message>
        <source>Preview generation stays paused for this session.</source>
        <translation>La generación de vistas previas seguirá en pausa durante esta sesión.</translation>
    </message>
    <message>
        <source>Verification will be offered again on the next launch.</source>
        <translation>La verificación se volverá a ofrecer la próxima vez que inicies el programa.</translation>
    </message>
    <message>
        <source>Library not moved</source>
        <translation>No se movió la biblioteca</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Title of a message box (noun).</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the technical description of the error (usually English).</extracomment>
        <translation>Se produjo una excepción no controlada:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Please report this problem to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Comunica este problema a &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>Se produjo una excepción no controlada de tipo desconocido.</translation>
    </message>
    <message>
        <source>Preview generation paused</source>
        <translation>Generación de vistas previas en pausa</translation>
    </message>
    <message>
        <source>Please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address.</extracomment>
        <translation>Ponte en contacto con %1.</translation>
    </message>
</context>
<context>
    <name>ReadFailureNote</name>
    <message>
        <source>Cannot be read: %1</source>
        <extracomment>Said of a design in its tile&apos;s tooltip, under the file name, and in the Properties box; %1 is the reason, often the system&apos;s own words (&quot;Permission denied&quot;).</extracomment>
        <translation>No se puede leer: %1</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>%1 is already running (process %2) but does not respond. End that process and start the program again.</source>
        <extracomment>Shown in a message box and written to the terminal. %1 is the program&apos;s name, %2 the number of its process.</extracomment>
        <translation>%1 ya se está ejecutando (proceso %2), pero no responde. Finaliza ese proceso y vuelve a iniciar el programa.</translation>
    </message>
</context>
<context>
    <name>SizeFilterPanel</name>
    <message>
        <source>Width (%1):</source>
        <extracomment>%1 is the unit symbol, &quot;mm&quot; or &quot;in&quot;.</extracomment>
        <translation>Ancho (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <extracomment>%1 is the unit symbol, &quot;mm&quot; or &quot;in&quot;.</extracomment>
        <translation>Alto (%1):</translation>
    </message>
    <message>
        <source>include rotated designs</source>
        <extracomment>Size filter: also count designs that fit when turned by 90 degrees.</extracomment>
        <translation>incluir diseños girados</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Short label before the lower bound of the design size (minimum).</extracomment>
        <translation>mín.</translation>
    </message>
    <message>
        <source>max</source>
        <extracomment>Short label before the upper bound of the design size (maximum).</extracomment>
        <translation>máx.</translation>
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
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Importing designs %1 of %2</source>
        <extracomment>Status bar, beside a small progress bar: %1 designs of %2 have their previews.</extracomment>
        <translation>Importando diseños: %1 de %2</translation>
    </message>
</context>
<context>
    <name>TagLabel</name>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on all selected files.</source>
        <translation>La etiqueta &lt;b&gt;%1&lt;/b&gt; está asignada a todos los archivos seleccionados.</translation>
    </message>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on some of the selected files.</source>
        <translation>La etiqueta &lt;b&gt;%1&lt;/b&gt; está asignada a algunos de los archivos seleccionados.</translation>
    </message>
    <message>
        <source>Remove tag &lt;b&gt;%1&lt;/b&gt; from all selected files</source>
        <translation>Quitar la etiqueta &lt;b&gt;%1&lt;/b&gt; de todos los archivos seleccionados</translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message>
        <source>- untagged files -</source>
        <extracomment>Second row of the tag list: shows the designs that have no tag.</extracomment>
        <translation>- archivos sin etiqueta -</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <extracomment>Context menu of a tag; %1 is the tag&apos;s name.</extracomment>
        <translation>Eliminar «%1»</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos;</source>
        <extracomment>Context menu of a tag; %1 is the tag&apos;s name.</extracomment>
        <translation>Cambiar nombre de «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Remove %Ln tags</source>
        <translation>
            <numerusform>Eliminar %Ln etiqueta</numerusform>
            <numerusform>Eliminar %Ln etiquetas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagWidget</name>
    <message>
        <source>Add</source>
        <extracomment>Button beside the tag field: adds the tag to the selected designs (verb).</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select an existing tag from the drop down list or enter a new tag. The tag is added to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Selecciona una etiqueta existente en la lista desplegable o escribe una nueva. La etiqueta se añade a todos los archivos seleccionados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add tag to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Añadir la etiqueta a todos los archivos seleccionados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>¡Nombre de etiqueta no permitido!</translation>
    </message>
    <message>
        <source>add tag &apos;%1&apos;</source>
        <translation>añadir etiqueta «%1»</translation>
    </message>
    <message>
        <source>remove tag &apos;%1&apos;</source>
        <translation>quitar etiqueta «%1»</translation>
    </message>
</context>
<context>
    <name>TagsBox</name>
    <message>
        <source>Tags</source>
        <extracomment>Title of the side bar box that lists the tags (noun, plural).</extracomment>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Add tag</source>
        <extracomment>Tooltip of an icon button in the Tags box title: creates a new tag.</extracomment>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Eliminar etiqueta</translation>
    </message>
    <message>
        <source>Rename tag</source>
        <translation>Cambiar nombre de etiqueta</translation>
    </message>
    <message>
        <source>Remove all unused tags</source>
        <translation>Eliminar todas las etiquetas sin usar</translation>
    </message>
    <message>
        <source>Show all</source>
        <extracomment>Tooltip of an icon button in the Tags box title: clears the tag filter.</extracomment>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Empty tag name not allowed!</source>
        <translation>¡El nombre de la etiqueta no puede estar vacío!</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>¡Nombre de etiqueta no permitido!</translation>
    </message>
    <message>
        <source>Tag with this name already exists!</source>
        <translation>¡Ya existe una etiqueta con este nombre!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>rename tag</source>
        <translation>cambiar nombre de etiqueta</translation>
    </message>
    <message>
        <source>Deleting the tag will also remove it from these files. Continue?</source>
        <translation>Al eliminar la etiqueta, también se quitará de estos archivos. ¿Quieres continuar?</translation>
    </message>
    <message>
        <source>%1 to combine tags</source>
        <extracomment>Tip under the tag list; %1 is the click that adds to a selection (&quot;Ctrl-click&quot;).</extracomment>
        <translation>%1 para combinar etiquetas</translation>
    </message>
    <message>
        <source>Hide this tip</source>
        <translation>Ocultar este consejo</translation>
    </message>
    <message numerus="yes">
        <source>The selected tags are attached to %Ln files and will also be removed from them.</source>
        <translation>
            <numerusform>Las etiquetas seleccionadas están asignadas a %Ln archivo y también se quitarán de él.</numerusform>
            <numerusform>Las etiquetas seleccionadas están asignadas a %Ln archivos y también se quitarán de ellos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln tags?</source>
        <translation>
            <numerusform>¿Eliminar %Ln etiqueta?</numerusform>
            <numerusform>¿Eliminar %Ln etiquetas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tag is attached to %Ln files</source>
        <translation>
            <numerusform>Esta etiqueta está asignada a %Ln archivo</numerusform>
            <numerusform>Esta etiqueta está asignada a %Ln archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln unused tags?</source>
        <translation>
            <numerusform>¿Eliminar %Ln etiqueta sin usar?</numerusform>
            <numerusform>¿Eliminar %Ln etiquetas sin usar?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ThreadPool</name>
    <message>
        <source>The thread pool has no free thread id left</source>
        <translation>La lista de hilos ya no tiene identificadores de hilo libres</translation>
    </message>
    <message>
        <source>Corrupt project: duplicate thread id %1 in pool</source>
        <translation>Proyecto dañado: identificador de hilo %1 duplicado en la lista de hilos</translation>
    </message>
    <message>
        <source>Corrupt project: thread id %1 in pool is out of range</source>
        <translation>Proyecto dañado: el identificador de hilo %1 de la lista de hilos está fuera de rango</translation>
    </message>
</context>
<context>
    <name>TrackingAgreementDialog</name>
    <message>
        <source>Data collection</source>
        <translation>Recopilación de datos</translation>
    </message>
    <message>
        <source>Accept</source>
        <extracomment>Accepts the data-collection agreement.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Declines the data-collection agreement; data collection stays off.</extracomment>
        <translation>Rechazar</translation>
    </message>
</context>
<context>
    <name>UndoRedoActions</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu entry: takes back the last change of tags, notes, favourites or folders.</extracomment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit menu entry: makes the change taken back by Undo again.</extracomment>
        <translation>&amp;Rehacer</translation>
    </message>
</context>
<context>
    <name>VerificationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit files</source>
        <extracomment>Button: sends the listed design files to the maker, who uses them to fix the crash.</extracomment>
        <translation>Enviar archivos</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Verifying design files</source>
        <translation>Verificando archivos de diseño</translation>
    </message>
    <message>
        <source>QuilloryOrganizer closed unexpectedly while generating previews.
Your design files are being checked — this happens only once.</source>
        <translation>QuilloryOrganizer se cerró inesperadamente mientras generaba las vistas previas.
Se están comprobando tus archivos de diseño; esto solo ocurre una vez.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Parvane solely for debugging and fixing QuilloryOrganizer. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our privacy policy.</source>
        <translation>Al enviarlos, estos archivos de diseño llegan a Parvane únicamente para depurar y corregir QuilloryOrganizer. No los usamos para ningún otro fin. Los archivos se transmiten a través de una conexión cifrada y se tratan conforme a nuestra política de privacidad.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Parvane solely for debugging and fixing QuilloryOrganizer. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our &lt;a href=&quot;%1&quot;&gt;privacy policy&lt;/a&gt;.</source>
        <translation>Al enviarlos, estos archivos de diseño llegan a Parvane únicamente para depurar y corregir QuilloryOrganizer. No los usamos para ningún otro fin. Los archivos se transmiten a través de una conexión cifrada y se tratan conforme a nuestra &lt;a href=&quot;%1&quot;&gt;política de privacidad&lt;/a&gt;.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%Ln archivo de diseño hizo fallar la generación de vistas previas y se omitió.</numerusform>
            <numerusform>%Ln archivos de diseño hicieron fallar la generación de vistas previas y se omitieron.</numerusform>
        </translation>
    </message>
</context>
</TS>
