<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The interface is written in English; this catalogue only gives the texts that count
     something their singular and plural forms. lrelease compiles it at build time. -->
<TS version="2.1" language="en">
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%Ln designs selected</source>
        <translation>
            <numerusform>%Ln design selected</numerusform>
            <numerusform>%Ln designs selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln folders)</source>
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
        <source>It contains %n designs.</source>
        <translation>
            <numerusform>It contains %n design.</numerusform>
            <numerusform>It contains %n designs.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message numerus="yes">
        <source>%1 (%n designs)</source>
        <translation>
            <numerusform>%1 (%n design)</numerusform>
            <numerusform>%1 (%n designs)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>%n file will be copied.</numerusform>
            <numerusform>%n files will be copied.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%n file is no longer on your drive.</numerusform>
            <numerusform>%n files are no longer on your drive.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %n file(s)?</source>
        <translation>
            <numerusform>Copy the remaining file?</numerusform>
            <numerusform>Copy the remaining %n files?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file name(s) are used by more than one selected design.</source>
        <translation>
            <numerusform>%n file name is used by more than one selected design.</numerusform>
            <numerusform>%n file names are used by more than one selected design.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already exist on the USB drive.</source>
        <translation>
            <numerusform>%n file already exists on the USB drive.</numerusform>
            <numerusform>%n files already exist on the USB drive.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied.</source>
        <translation>
            <numerusform>%n file was not copied.</numerusform>
            <numerusform>%n files were not copied.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were copied successfully.</source>
        <translation>
            <numerusform>%n file was copied successfully.</numerusform>
            <numerusform>%n files were copied successfully.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n further file(s) were not copied.</source>
        <translation>
            <numerusform>%n further file was not copied.</numerusform>
            <numerusform>%n further files were not copied.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be copied.</source>
        <translation>
            <numerusform>%n file could not be copied.</numerusform>
            <numerusform>%n files could not be copied.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryOperations</name>
    <message numerus="yes">
        <source>%n file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%n file is no longer accessible.</numerusform>
            <numerusform>%n files are no longer accessible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new design(s) will be added.</source>
        <translation>
            <numerusform>%n new design will be added.</numerusform>
            <numerusform>%n new designs will be added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing design(s) will be removed.</source>
        <translation>
            <numerusform>%n missing design will be removed.</numerusform>
            <numerusform>%n missing designs will be removed.</numerusform>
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
        <source>%n design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%n design file crashed preview generation and was skipped.</numerusform>
            <numerusform>%n design files crashed preview generation and were skipped.</numerusform>
        </translation>
    </message>
</context>
</TS>
