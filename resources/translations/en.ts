<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CatalogExportController</name>
    <message numerus="yes">
        <source>None of the %Ln chosen designs could be read, so the catalog would be empty.</source>
        <translation>
            <numerusform>The chosen design could not be read, so the catalog would be empty.</numerusform>
            <numerusform>None of the %Ln chosen designs could be read, so the catalog would be empty.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %1 designs could not be read and are left out of the catalog.</source>
        <extracomment>%Ln is the number of designs left out, %1 the number of all chosen.</extracomment>
        <translation>
            <numerusform>%Ln of %1 designs could not be read and is left out of the catalog.</numerusform>
            <numerusform>%Ln of %1 designs could not be read and are left out of the catalog.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogExportDialog</name>
    <message numerus="yes">
        <source>All designs (%Ln)</source>
        <extracomment>The number in parentheses counts the designs of this choice.</extracomment>
        <translation>
            <numerusform>All designs (%Ln)</numerusform>
            <numerusform>All designs (%Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Currently visible designs (%Ln)</source>
        <extracomment>The designs that the filters leave in the grid; the number counts them.</extracomment>
        <translation>
            <numerusform>Currently visible designs (%Ln)</numerusform>
            <numerusform>Currently visible designs (%Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected designs (%Ln)</source>
        <translation>
            <numerusform>Selected designs (%Ln)</numerusform>
            <numerusform>Selected designs (%Ln)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%Ln designs selected</source>
        <extracomment>Greyed heading of the design menu when several designs are selected.</extracomment>
        <translation>
            <numerusform>%Ln design selected</numerusform>
            <numerusform>%Ln designs selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln folders)</source>
        <extracomment>Design menu entry when the designs lie in several folders: %1 is the entry that shows them in the file manager, the count is how many folders will open.</extracomment>
        <translation>
            <numerusform>%1 (%Ln folder)</numerusform>
            <numerusform>%1 (%Ln folders)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln design(s) could not be opened.</source>
        <translation>
            <numerusform>%Ln design could not be opened.</numerusform>
            <numerusform>%Ln designs could not be opened.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message numerus="yes">
        <source>It contains %Ln designs.</source>
        <translation>
            <numerusform>It contains %Ln design.</numerusform>
            <numerusform>It contains %Ln designs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It contains %Ln+ designs.</source>
        <extracomment>The count stopped early: the folder holds at least this many designs.</extracomment>
        <translation>
            <numerusform>It contains %Ln+ designs.</numerusform>
            <numerusform>It contains %Ln+ designs.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message numerus="yes">
        <source>%1 (%Ln designs)</source>
        <extracomment>%1 is a folder&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 (%Ln design)</numerusform>
            <numerusform>%1 (%Ln designs)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln+ designs)</source>
        <extracomment>%1 is a folder&apos;s name; the count stopped early, the folder holds at least this many.</extracomment>
        <translation>
            <numerusform>%1 (%Ln+ designs)</numerusform>
            <numerusform>%1 (%Ln+ designs)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message numerus="yes">
        <source>%Ln file(s) will be copied.</source>
        <translation>
            <numerusform>%Ln file will be copied.</numerusform>
            <numerusform>%Ln files will be copied.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>After a list of ten file names, one a line: the number of names left out.</extracomment>
        <translation>
            <numerusform>and %Ln more</numerusform>
            <numerusform>and %Ln more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%Ln file is no longer on your drive.</numerusform>
            <numerusform>%Ln files are no longer on your drive.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %Ln file(s)?</source>
        <translation>
            <numerusform>Copy the remaining file?</numerusform>
            <numerusform>Copy the remaining %Ln files?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file name(s) are used by more than one selected design.</source>
        <translation>
            <numerusform>%Ln file name is used by more than one selected design.</numerusform>
            <numerusform>%Ln file names are used by more than one selected design.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) already exist on the USB drive.</source>
        <translation>
            <numerusform>%Ln file already exists on the USB drive.</numerusform>
            <numerusform>%Ln files already exist on the USB drive.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) were not copied.</source>
        <translation>
            <numerusform>%Ln file was not copied.</numerusform>
            <numerusform>%Ln files were not copied.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) were copied successfully.</source>
        <translation>
            <numerusform>%Ln file was copied successfully.</numerusform>
            <numerusform>%Ln files were copied successfully.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln further file(s) were not copied.</source>
        <translation>
            <numerusform>%Ln further file was not copied.</numerusform>
            <numerusform>%Ln further files were not copied.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be copied.</source>
        <translation>
            <numerusform>%Ln file could not be copied.</numerusform>
            <numerusform>%Ln files could not be copied.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryOperations</name>
    <message numerus="yes">
        <source>%Ln file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%Ln file is no longer accessible.</numerusform>
            <numerusform>%Ln files are no longer accessible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln new design(s) will be added.</source>
        <translation>
            <numerusform>%Ln new design will be added.</numerusform>
            <numerusform>%Ln new designs will be added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln missing design(s) will be removed.</source>
        <translation>
            <numerusform>%Ln missing design will be removed.</numerusform>
            <numerusform>%Ln missing designs will be removed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>Below a list of folders that could not be read.</extracomment>
        <translation>
            <numerusform>and %Ln more</numerusform>
            <numerusform>and %Ln more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s) could not be read.</source>
        <translation>
            <numerusform>%Ln folder could not be read.</numerusform>
            <numerusform>%Ln folders could not be read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designs in them are not in your library or were not brought up to date. Check that you are allowed to open these folders.</source>
        <translation>
            <numerusform>The designs in it are not in your library or were not brought up to date. Check that you are allowed to open this folder.</numerusform>
            <numerusform>The designs in them are not in your library or were not brought up to date. Check that you are allowed to open these folders.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove them from your QuilloryOrganizer library? This will also remove tags, notes, and favorites for these files.</source>
        <extracomment>Follows &quot;%Ln file(s) are no longer accessible.&quot;; one file is &quot;it&quot; and &quot;this file&quot;.</extracomment>
        <translation>
            <numerusform>Remove it from your QuilloryOrganizer library? This will also remove tags, notes, and favorites for this file.</numerusform>
            <numerusform>Remove them from your QuilloryOrganizer library? This will also remove tags, notes, and favorites for these files.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>%Ln change(s) to designs no longer in your library can no longer be undone.</source>
        <extracomment>Status bar note after designs left the library (a rescan removed files that are gone); their earlier changes left the Undo history with them.</extracomment>
        <translation>
            <numerusform>%Ln change to designs no longer in your library can no longer be undone.</numerusform>
            <numerusform>%Ln changes to designs no longer in your library can no longer be undone.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln selected</numerusform>
            <numerusform>%Ln selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message numerus="yes">
        <source>All %Ln files are hidden by active filters</source>
        <translation>
            <numerusform>The only file is hidden by active filters</numerusform>
            <numerusform>All %Ln files are hidden by active filters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more files hidden by active filters</source>
        <extracomment>One line in a strip below the last row of the design grid.</extracomment>
        <translation>
            <numerusform>%Ln more file hidden by active filters</numerusform>
            <numerusform>%Ln more files hidden by active filters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message numerus="yes">
        <source>Remove %Ln tags</source>
        <translation>
            <numerusform>Remove %Ln tag</numerusform>
            <numerusform>Remove %Ln tags</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagsBox</name>
    <message numerus="yes">
        <source>The selected tags are attached to %Ln files and will also be removed from them.</source>
        <translation>
            <numerusform>The selected tags are attached to %Ln file and will also be removed from it.</numerusform>
            <numerusform>The selected tags are attached to %Ln files and will also be removed from them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln tags?</source>
        <translation>
            <numerusform>Delete %Ln tag?</numerusform>
            <numerusform>Delete %Ln tags?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tag is attached to %Ln files</source>
        <translation>
            <numerusform>This tag is attached to %Ln file</numerusform>
            <numerusform>This tag is attached to %Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln unused tags?</source>
        <translation>
            <numerusform>Delete %Ln unused tag?</numerusform>
            <numerusform>Delete %Ln unused tags?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VerificationDialog</name>
    <message numerus="yes">
        <source>%Ln design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%Ln design file crashed preview generation and was skipped.</numerusform>
            <numerusform>%Ln design files crashed preview generation and were skipped.</numerusform>
        </translation>
    </message>
</context>
</TS>
