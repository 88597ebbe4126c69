<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BackgroundImportHelpProvider</name>
    <message>
        <source>We&apos;re importing your designs — feel free to start browsing right away! Things may feel a little slow until everything is ready, and the size filters switch on once all files are imported. You can even close the app in the meantime; importing simply picks up again the next time you open it.</source>
        <translation>Estamos importando suas matrizes — você já pode começar a navegar! Tudo pode ficar um pouco lento até que esteja pronto, e os filtros de tamanho são ativados quando todos os arquivos tiverem sido importados. Você pode até fechar o aplicativo enquanto isso; a importação simplesmente continua na próxima vez que você o abrir.</translation>
    </message>
</context>
<context>
    <name>CatalogExportController</name>
    <message>
        <source>Nothing to export</source>
        <translation>Nada para exportar</translation>
    </message>
    <message>
        <source>The chosen set holds no designs. Choose other designs for the catalog.</source>
        <translation>O conjunto escolhido não contém matrizes. Escolha outras matrizes para o catálogo.</translation>
    </message>
    <message>
        <source>No valid design to export</source>
        <translation>Nenhuma matriz válida para exportar</translation>
    </message>
    <message>
        <source>Some designs could not be read</source>
        <translation>Algumas matrizes não puderam ser lidas</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <extracomment>File type in the save dialog.</extracomment>
        <translation>Arquivos PDF</translation>
    </message>
    <message>
        <source>Save Catalog as PDF</source>
        <translation>Salvar catálogo como PDF</translation>
    </message>
    <message>
        <source>The catalog could not be drawn.</source>
        <translation>Não foi possível desenhar o catálogo.</translation>
    </message>
    <message>
        <source>Embroidery pattern catalog</source>
        <extracomment>The title stored in the PDF file, shown by PDF viewers.</extracomment>
        <translation>Catálogo de matrizes de bordado</translation>
    </message>
    <message>
        <source>The catalog could not be saved.</source>
        <translation>Não foi possível salvar o catálogo.</translation>
    </message>
    <message>
        <source>The catalog could not be printed.</source>
        <extracomment>Followed by the printer&apos;s name.</extracomment>
        <translation>Não foi possível imprimir o catálogo.</translation>
    </message>
    <message numerus="yes">
        <source>None of the %Ln chosen designs could be read, so the catalog would be empty.</source>
        <translation>
            <numerusform>Não foi possível ler a matriz escolhida, então o catálogo ficaria vazio.</numerusform>
            <numerusform>Nenhuma das %Ln matrizes escolhidas pôde ser lida, então o catálogo ficaria vazio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %1 designs could not be read and are left out of the catalog.</source>
        <extracomment>%Ln is the number of designs left out, %1 the number of all chosen.</extracomment>
        <translation>
            <numerusform>%Ln de %1 matrizes não pôde ser lida e ficou fora do catálogo.</numerusform>
            <numerusform>%Ln de %1 matrizes não puderam ser lidas e ficaram fora do catálogo.</numerusform>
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
        <translation>Matrizes</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamanho do papel</translation>
    </message>
    <message>
        <source>A4</source>
        <extracomment>Paper size (ISO A4).</extracomment>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <extracomment>Paper size (8.5 x 11 inches).</extracomment>
        <translation>Carta (EUA)</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>Buttons (verbs): print the catalog, or save it as a PDF file.</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvar PDF</translation>
    </message>
    <message numerus="yes">
        <source>All designs (%Ln)</source>
        <extracomment>The number in parentheses counts the designs of this choice.</extracomment>
        <translation>
            <numerusform>Todas as matrizes (%Ln)</numerusform>
            <numerusform>Todas as matrizes (%Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Currently visible designs (%Ln)</source>
        <extracomment>The designs that the filters leave in the grid; the number counts them.</extracomment>
        <translation>
            <numerusform>Matrizes visíveis no momento (%Ln)</numerusform>
            <numerusform>Matrizes visíveis no momento (%Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected designs (%Ln)</source>
        <translation>
            <numerusform>Matrizes selecionadas (%Ln)</numerusform>
            <numerusform>Matrizes selecionadas (%Ln)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogRenderer</name>
    <message>
        <source>Exporting embroidery pattern %1/%2...</source>
        <extracomment>Progress text: the number of the design being drawn and the number of all.</extracomment>
        <translation>Exportando matriz %1/%2...</translation>
    </message>
</context>
<context>
    <name>ColorsBox</name>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Nome da cor</translation>
    </message>
    <message>
        <source>Chart</source>
        <extracomment>Column header: the thread maker&apos;s colour chart of the colour.</extracomment>
        <translation>Cartela</translation>
    </message>
    <message>
        <source>undefined</source>
        <extracomment>A thread without a colour name or chart in the design file.</extracomment>
        <translation>indefinida</translation>
    </message>
</context>
<context>
    <name>DataModelReader</name>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>Falha ao abrir o arquivo “%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid QuilloryOrganizer project file</source>
        <translation>“%1” não é um arquivo de projeto válido do QuilloryOrganizer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a &apos;%2&apos; file, not a QuilloryOrganizer project</source>
        <translation>“%1” é um arquivo “%2”, não um projeto do QuilloryOrganizer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses text schema %2; this build reads up to schema %3.</source>
        <translation>“%1” usa o esquema de texto %2; esta versão lê até o esquema %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuilloryOrganizer project file</source>
        <translation>“%1” não é um arquivo de projeto do QuilloryOrganizer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no valid format version</source>
        <translation>“%1” não tem uma versão de formato válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses project format %2; this build reads up to format %3.</source>
        <translation>“%1” usa o formato de projeto %2; esta versão lê até o formato %3.</translation>
    </message>
    <message>
        <source>XML parser error: %1</source>
        <translation>Erro do analisador XML: %1</translation>
    </message>
    <message>
        <source>XML parser error: %1 (line %2)</source>
        <translation>Erro do analisador XML: %1 (linha %2)</translation>
    </message>
    <message>
        <source>This file cannot be loaded because it was created with a newer version of QuilloryOrganizer</source>
        <translation>Este arquivo não pode ser carregado porque foi criado com uma versão mais recente do QuilloryOrganizer</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Elemento de lista desconhecido “%1”</translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%Ln designs selected</source>
        <extracomment>Greyed heading of the design menu when several designs are selected.</extracomment>
        <translation>
            <numerusform>%Ln matriz selecionada</numerusform>
            <numerusform>%Ln matrizes selecionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln folders)</source>
        <extracomment>Design menu entry when the designs lie in several folders: %1 is the entry that shows them in the file manager, the count is how many folders will open.</extracomment>
        <translation>
            <numerusform>%1 (%Ln pasta)</numerusform>
            <numerusform>%1 (%Ln pastas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <extracomment>Design menu entry: opens the design file in the application the system associates with it.</extracomment>
        <translation>Abrir no aplicativo padrão</translation>
    </message>
    <message>
        <source>Go to Folder</source>
        <translation>Ir para a pasta</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>“%1” não está mais neste local.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln design(s) could not be opened.</source>
        <translation>
            <numerusform>Não foi possível abrir %Ln matriz.</numerusform>
            <numerusform>Não foi possível abrir %Ln matrizes.</numerusform>
        </translation>
    </message>
    <message>
        <source>You do not have permission to read “%1”.</source>
        <translation>Você não tem permissão para ler “%1”.</translation>
    </message>
    <message>
        <source>No application is set up to open “%1”.</source>
        <translation>Nenhum aplicativo está configurado para abrir “%1”.</translation>
    </message>
    <message>
        <source>The desktop refused to open “%1”.</source>
        <translation>O ambiente de trabalho se recusou a abrir “%1”.</translation>
    </message>
    <message>
        <source>Choose an application for embroidery files in your desktop&apos;s settings, then try again.</source>
        <translation>Escolha um aplicativo para arquivos de bordado nas configurações do seu ambiente de trabalho e tente novamente.</translation>
    </message>
</context>
<context>
    <name>DirectoriesBox</name>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>No folders yet</source>
        <translation>Nenhuma pasta ainda</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Adicionar pasta</translation>
    </message>
</context>
<context>
    <name>DirectoryModel</name>
    <message>
        <source>%1 [missing]</source>
        <extracomment>A watched folder that is not on disk; %1 is its name.</extracomment>
        <translation>%1 [ausente]</translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message>
        <source>Several folders are named &apos;%1&apos;</source>
        <translation>Várias pastas se chamam “%1”</translation>
    </message>
    <message>
        <source>To use it as the new location of the missing folder, select the missing folder in Folders and click &apos;Select New Location...&apos;</source>
        <extracomment>&apos;Folders&apos; is the title of the folder list in the left side bar and &apos;Select New Location...&apos; the button shown for a missing folder: use their translations.</extracomment>
        <translation>Para usá-la como o novo local da pasta ausente, selecione a pasta ausente em Pastas e clique em “Selecionar novo local...”</translation>
    </message>
    <message>
        <source>Add folder &apos;%1&apos; to your library?</source>
        <translation>Adicionar a pasta “%1” à sua biblioteca?</translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation>Nada para adicionar</translation>
    </message>
    <message>
        <source>QuilloryOrganizer keeps your embroidery designs in order: drop design files or the folder containing them.</source>
        <translation>O QuilloryOrganizer mantém suas matrizes de bordado organizadas: solte aqui os arquivos de matriz ou a pasta que os contém.</translation>
    </message>
    <message>
        <source>Supported formats: %1</source>
        <translation>Formatos suportados: %1</translation>
    </message>
    <message numerus="yes">
        <source>It contains %Ln+ designs.</source>
        <extracomment>The count stopped early: the folder holds at least this many designs.</extracomment>
        <translation>
            <numerusform>Contém %Ln ou mais matrizes.</numerusform>
            <numerusform>Contém %Ln ou mais matrizes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It contains %Ln designs.</source>
        <translation>
            <numerusform>Contém %Ln matriz.</numerusform>
            <numerusform>Contém %Ln matrizes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message>
        <source>Add folders</source>
        <translation>Adicionar pastas</translation>
    </message>
    <message>
        <source>Add the folders containing the dropped designs to your library?</source>
        <translation>Adicionar à sua biblioteca as pastas que contêm as matrizes arrastadas?</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button (verb): add the checked folders to the library.</extracomment>
        <translation>Adicionar</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln+ designs)</source>
        <extracomment>%1 is a folder&apos;s name; the count stopped early, the folder holds at least this many.</extracomment>
        <translation>
            <numerusform>%1 (%Ln ou mais matrizes)</numerusform>
            <numerusform>%1 (%Ln ou mais matrizes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln designs)</source>
        <extracomment>%1 is a folder&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 (%Ln matriz)</numerusform>
            <numerusform>%1 (%Ln matrizes)</numerusform>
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
        <translation>Nenhum pen drive encontrado</translation>
    </message>
    <message>
        <source>They may have been moved, renamed, deleted, or are on a drive that is not connected. Use Rescan to update your library.</source>
        <extracomment>&apos;Rescan&apos; is the entry of the File menu and the toolbar: use its translation.</extracomment>
        <translation>Eles podem ter sido movidos, renomeados ou excluídos, ou estar em uma unidade desconectada. Use “Atualizar” para pôr sua biblioteca em dia.</translation>
    </message>
    <message>
        <source>Each of them will be copied under a name of its own.</source>
        <translation>Cada um deles será copiado com um nome próprio.</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button (verb): copy the files to the chosen drive.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Replace the files on the drive, or keep both under different names?</source>
        <translation>Substituir os arquivos no pen drive ou manter ambos com nomes diferentes?</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <extracomment>Button: keep the files on the drive and copy the new ones under other names.</extracomment>
        <translation>Manter ambos</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button (verb): replace the files on the drive.</extracomment>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>The USB drive is full.</source>
        <translation>O pen drive está cheio.</translation>
    </message>
    <message>
        <source>%1 needed, %2 available.</source>
        <translation>%1 necessários, %2 disponíveis.</translation>
    </message>
    <message>
        <source>Copying file %1...</source>
        <extracomment>Progress text; %1 is a file name.</extracomment>
        <translation>Copiando o arquivo %1...</translation>
    </message>
    <message>
        <source>The file is no longer on your drive.</source>
        <translation>O arquivo não está mais no seu disco.</translation>
    </message>
    <message>
        <source>Copying was cancelled.</source>
        <translation>A cópia foi cancelada.</translation>
    </message>
    <message>
        <source>Use Rescan to update your library.</source>
        <extracomment>&apos;Rescan&apos; is the entry of the File menu and the toolbar: use its translation.</extracomment>
        <translation>Use “Atualizar” para pôr sua biblioteca em dia.</translation>
    </message>
    <message>
        <source>The USB drive is no longer available.</source>
        <translation>O pen drive não está mais disponível.</translation>
    </message>
    <message>
        <source>Re-connect the drive and try again.</source>
        <translation>Reconecte o pen drive e tente novamente.</translation>
    </message>
    <message>
        <source>The USB drive is write-protected.</source>
        <translation>O pen drive está protegido contra gravação.</translation>
    </message>
    <message>
        <source>Check the write-protection switch on the drive.</source>
        <translation>Verifique a trava de proteção contra gravação do pen drive.</translation>
    </message>
    <message>
        <source>Not enough free space on the USB drive.</source>
        <translation>Não há espaço livre suficiente no pen drive.</translation>
    </message>
    <message>
        <source>%1 is blocking QuilloryOrganizer from writing to the USB drive.</source>
        <extracomment>%1 is &quot;your system&quot; (translated on its own), its first letter made upper case.</extracomment>
        <translation>%1 está impedindo o QuilloryOrganizer de gravar no pen drive.</translation>
    </message>
    <message>
        <source>Check that the drive is mounted with write access for your user.</source>
        <translation>Verifique se o pen drive está montado com permissão de gravação para o seu usuário.</translation>
    </message>
    <message>
        <source>The files could not be copied.</source>
        <translation>Não foi possível copiar os arquivos.</translation>
    </message>
    <message>
        <source>Technical detail: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>Detalhe técnico: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be copied.</source>
        <translation>
            <numerusform>%Ln arquivo será copiado.</numerusform>
            <numerusform>%Ln arquivos serão copiados.</numerusform>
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
            <numerusform>e mais %Ln</numerusform>
            <numerusform>e mais %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%Ln arquivo não está mais no seu disco.</numerusform>
            <numerusform>%Ln arquivos não estão mais no seu disco.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %Ln file(s)?</source>
        <translation>
            <numerusform>Copiar o arquivo restante?</numerusform>
            <numerusform>Copiar os %Ln arquivos restantes?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file name(s) are used by more than one selected design.</source>
        <translation>
            <numerusform>%Ln nome de arquivo é usado por mais de uma matriz selecionada.</numerusform>
            <numerusform>%Ln nomes de arquivo são usados por mais de uma matriz selecionada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) already exist on the USB drive.</source>
        <translation>
            <numerusform>%Ln arquivo já existe no pen drive.</numerusform>
            <numerusform>%Ln arquivos já existem no pen drive.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) were not copied.</source>
        <translation>
            <numerusform>%Ln arquivo não foi copiado.</numerusform>
            <numerusform>%Ln arquivos não foram copiados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) were copied successfully.</source>
        <translation>
            <numerusform>%Ln arquivo foi copiado com sucesso.</numerusform>
            <numerusform>%Ln arquivos foram copiados com sucesso.</numerusform>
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
            <numerusform>Mais %Ln arquivo não foi copiado.</numerusform>
            <numerusform>Mais %Ln arquivos não foram copiados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be copied.</source>
        <translation>
            <numerusform>Não foi possível copiar %Ln arquivo.</numerusform>
            <numerusform>Não foi possível copiar %Ln arquivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy embroidery files to USB</source>
        <translation>Copiar arquivos de bordado para o pen drive</translation>
    </message>
    <message>
        <source>Select target:</source>
        <extracomment>Label of the list of USB drives.</extracomment>
        <translation>Selecionar destino:</translation>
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
        <translation>alterar notas</translation>
    </message>
    <message>
        <source>update file tags</source>
        <translation>atualizar etiquetas do arquivo</translation>
    </message>
    <message>
        <source>add tag</source>
        <translation>adicionar etiqueta</translation>
    </message>
    <message>
        <source>remove tag</source>
        <translation>remover etiqueta</translation>
    </message>
    <message>
        <source>mark as favorite</source>
        <translation>marcar como favorito</translation>
    </message>
    <message>
        <source>clear favorite flag</source>
        <translation>desmarcar favorito</translation>
    </message>
</context>
<context>
    <name>FileSync</name>
    <message>
        <source>Importer error:</source>
        <translation>Erro do importador:</translation>
    </message>
    <message>
        <source>Checking designs %1 of %2</source>
        <translation>Verificando matrizes %1 de %2</translation>
    </message>
    <message>
        <source>Matching %1</source>
        <translation>Comparando %1</translation>
    </message>
    <message>
        <source>Reconnecting %1</source>
        <translation>Reassociando %1</translation>
    </message>
    <message>
        <source>Aborting...</source>
        <extracomment>Progress text while a cancelled scan stops.</extracomment>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <extracomment>Progress text; %1 is a file name.</extracomment>
        <translation>Carregando %1</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Size</source>
        <extracomment>Button that opens the filter by design size (width and height).</extracomment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Available once importing finishes</source>
        <translation>Disponível quando a importação terminar</translation>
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
        <translation>Mostrar apenas favoritos</translation>
    </message>
    <message>
        <source>Refresh the designs shown</source>
        <extracomment>Tooltip of the filter bar&apos;s refresh button: the grid is filtered anew.</extracomment>
        <translation>Atualizar as matrizes exibidas</translation>
    </message>
</context>
<context>
    <name>FolderActionsMenu</name>
    <message>
        <source>Open in %1</source>
        <extracomment>Folder menu entry; %1 is &quot;file manager&quot;.</extracomment>
        <translation>Abrir no %1</translation>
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
        <translation>Meus arquivos de bordado</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Flores</translation>
    </message>
    <message>
        <source>Animals</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Animais</translation>
    </message>
    <message>
        <source>Select this folder</source>
        <comment>callout in the first-start illustration</comment>
        <translation>Selecione esta pasta</translation>
    </message>
</context>
<context>
    <name>InstallationMigration</name>
    <message>
        <source>Your library stays in &quot;%1&quot;: it could not be moved to &quot;%2&quot;.</source>
        <translation>Sua biblioteca continua em “%1”: não foi possível movê-la para “%2”.</translation>
    </message>
</context>
<context>
    <name>LibraryOperations</name>
    <message>
        <source>QuilloryOrganizer Backup files</source>
        <translation>Arquivos de backup do QuilloryOrganizer</translation>
    </message>
    <message>
        <source>Select the folder with your embroidery files</source>
        <translation>Selecione a pasta com seus arquivos de bordado</translation>
    </message>
    <message>
        <source>Subfolders cannot be removed</source>
        <translation>Subpastas não podem ser removidas</translation>
    </message>
    <message>
        <source>Select the top-level folder to remove it.</source>
        <translation>Selecione a pasta de nível superior para removê-la.</translation>
    </message>
    <message>
        <source>Remove selected folder from list?</source>
        <extracomment>The folder stays on disk; only the library stops watching it.</extracomment>
        <translation>Remover a pasta selecionada da lista?</translation>
    </message>
    <message numerus="yes">
        <source>Remove them from your QuilloryOrganizer library? This will also remove tags, notes, and favorites for these files.</source>
        <extracomment>Follows &quot;%Ln file(s) are no longer accessible.&quot;; one file is &quot;it&quot; and &quot;this file&quot;.</extracomment>
        <translation>
            <numerusform>Removê-lo da sua biblioteca do QuilloryOrganizer? Isso também removerá as etiquetas, notas e favoritos desse arquivo.</numerusform>
            <numerusform>Removê-los da sua biblioteca do QuilloryOrganizer? Isso também removerá as etiquetas, notas e favoritos desses arquivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select New Location</source>
        <translation>Selecionar novo local</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your library</source>
        <translation>“%1” já está na sua biblioteca</translation>
    </message>
    <message>
        <source>Use &apos;%1&apos; as the new location of &apos;%2&apos;?</source>
        <extracomment>%1 is the folder just chosen, %2 the missing folder of the library.</extracomment>
        <translation>Usar “%1” como o novo local de “%2”?</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: take the chosen folder as the missing folder&apos;s new location.</extracomment>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Add as New Folder</source>
        <translation>Adicionar como nova pasta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Falha no backup</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Criar backup</translation>
    </message>
    <message>
        <source>Could not create backup file.</source>
        <translation>Não foi possível criar o arquivo de backup.</translation>
    </message>
    <message>
        <source>Save Library Backup</source>
        <translation>Salvar backup da biblioteca</translation>
    </message>
    <message>
        <source>Could not write the backup to that location.</source>
        <translation>Não foi possível gravar o backup nesse local.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar backup</translation>
    </message>
    <message>
        <source>Restore backup?</source>
        <translation>Restaurar backup?</translation>
    </message>
    <message>
        <source>This will replace your current configuration with the backup.</source>
        <translation>Isso substituirá sua configuração atual pela do backup.</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Falha na restauração</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%Ln arquivo não está mais acessível.</numerusform>
            <numerusform>%Ln arquivos não estão mais acessíveis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln new design(s) will be added.</source>
        <translation>
            <numerusform>%Ln nova matriz será adicionada.</numerusform>
            <numerusform>%Ln novas matrizes serão adicionadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln missing design(s) will be removed.</source>
        <translation>
            <numerusform>%Ln matriz ausente será removida.</numerusform>
            <numerusform>%Ln matrizes ausentes serão removidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>Below a list of folders that could not be read.</extracomment>
        <translation>
            <numerusform>e mais %Ln</numerusform>
            <numerusform>e mais %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s) could not be read.</source>
        <translation>
            <numerusform>Não foi possível ler %Ln pasta.</numerusform>
            <numerusform>Não foi possível ler %Ln pastas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designs in them are not in your library or were not brought up to date. Check that you are allowed to open these folders.</source>
        <translation>
            <numerusform>As matrizes nela não estão na sua biblioteca ou não foram atualizadas. Verifique se você tem permissão para abrir esta pasta.</numerusform>
            <numerusform>As matrizes nelas não estão na sua biblioteca ou não foram atualizadas. Verifique se você tem permissão para abrir estas pastas.</numerusform>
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
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Failed to load configuration:</source>
        <extracomment>Followed by the reader&apos;s error and the path of the library file.</extracomment>
        <translation>Falha ao carregar a configuração:</translation>
    </message>
    <message>
        <source>To start fresh, delete this file and restart the application.
This will remove your folder list, tags, and favorites.</source>
        <translation>Para começar do zero, exclua este arquivo e reinicie o aplicativo.
Isso removerá sua lista de pastas, suas etiquetas e seus favoritos.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Adicionar pasta...</translation>
    </message>
    <message>
        <source>&amp;Remove folder</source>
        <extracomment>Menu entry and toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Remover pasta</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <extracomment>Toolbar button (text under the icon): keep it short.</extracomment>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>&amp;Zoom out</source>
        <extracomment>Toolbar button (text under the icon): keep it short.</extracomment>
        <translation>Re&amp;duzir</translation>
    </message>
    <message>
        <source>Copy to USB</source>
        <extracomment>Toolbar button (text under the icon) and menu entry: copies the selected design files to a USB stick.</extracomment>
        <translation>Copiar para pen drive</translation>
    </message>
    <message>
        <source>Re&amp;scan</source>
        <extracomment>Menu entry and toolbar button (text under the icon): looks for new, changed and missing designs in the library&apos;s folders.</extracomment>
        <translation>A&amp;tualizar</translation>
    </message>
    <message>
        <source>Re&amp;load all files</source>
        <translation>Re&amp;carregar todos os arquivos</translation>
    </message>
    <message>
        <source>Create &amp;Backup...</source>
        <translation>Criar &amp;backup...</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup...</source>
        <translation>Restaurar bac&amp;kup...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): saves the catalog of designs as a PDF.</extracomment>
        <translation>Salvar como PDF...</translation>
    </message>
    <message>
        <source>Print catalog...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): prints the catalog of designs.</extracomment>
        <translation>Imprimir catálogo...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The name of the window&apos;s toolbar.</extracomment>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library — will retry on the next change.</source>
        <extracomment>Status bar message; the library is saved again after the user&apos;s next change.</extracomment>
        <translation>Não foi possível salvar sua biblioteca — nova tentativa na próxima alteração.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library</source>
        <translation>Não foi possível salvar sua biblioteca</translation>
    </message>
    <message>
        <source>Your library could not be saved.</source>
        <translation>Não foi possível salvar sua biblioteca.</translation>
    </message>
    <message>
        <source>Retry</source>
        <extracomment>Button: try to save the library again.</extracomment>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Save a Backup…</source>
        <translation>Salvar um backup…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Sair sem salvar</translation>
    </message>
    <message>
        <source>No embroidery files selected!</source>
        <translation>Nenhum arquivo de bordado selecionado!</translation>
    </message>
    <message>
        <source>Please select the files you want to copy to your USB drive.</source>
        <translation>Selecione os arquivos que você deseja copiar para o pen drive.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open your library</source>
        <translation>Não foi possível abrir sua biblioteca</translation>
    </message>
    <message>
        <source>Your library is kept in this folder, which cannot be opened:</source>
        <extracomment>Followed by the path of the folder and the system&apos;s reason.</extracomment>
        <translation>Sua biblioteca fica nesta pasta, que não pode ser aberta:</translation>
    </message>
    <message>
        <source>Connect the drive that holds it or make the folder accessible, then start the application again.</source>
        <translation>Conecte a unidade que a contém ou torne a pasta acessível e depois inicie o aplicativo novamente.</translation>
    </message>
    <message>
        <source>Solve the problem and try again, or save a backup of your library to another location.</source>
        <extracomment>Below the system&apos;s reason why the library could not be saved.</extracomment>
        <translation>Resolva o problema e tente novamente, ou salve um backup da sua biblioteca em outro local.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln change(s) to designs no longer in your library can no longer be undone.</source>
        <extracomment>Status bar note after designs left the library (a rescan removed files that are gone); their earlier changes left the Undo history with them.</extracomment>
        <translation>
            <numerusform>%Ln alteração em matrizes que não estão mais na sua biblioteca não pode mais ser desfeita.</numerusform>
            <numerusform>%Ln alterações em matrizes que não estão mais na sua biblioteca não podem mais ser desfeitas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>file manager</source>
        <extracomment>The desktop&apos;s program that shows folders and files; put into texts such as &quot;Open in %1&quot;.</extracomment>
        <translation>gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Menu entry and button: shows the selected files in the desktop&apos;s file manager.</extracomment>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Ctrl-click</source>
        <extracomment>The click that adds an item to a selection; put into &quot;%1 to combine tags&quot;.</extracomment>
        <translation>Ctrl+clique</translation>
    </message>
    <message>
        <source>your system</source>
        <extracomment>The system as a whole; the subject of sentences such as &quot;%1 is blocking QuilloryOrganizer from writing to the USB drive.&quot;, with its first letter made upper case there.</extracomment>
        <translation>seu sistema</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Our privacy policy explains how the data is used.</source>
        <translation>Nossa política de privacidade explica como os dados são usados.</translation>
    </message>
    <message>
        <source>Our &lt;a href=&quot;%1&quot;&gt;privacy policy&lt;/a&gt; explains how the data is used.</source>
        <translation>Nossa &lt;a href=&quot;%1&quot;&gt;política de privacidade&lt;/a&gt; explica como os dados são usados.</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Idioma alterado</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Reinicie o aplicativo para aplicar o novo idioma.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>use imperial units (inch)</source>
        <translation>usar unidades imperiais (polegadas)</translation>
    </message>
    <message>
        <source>Tags, notes and design previews are stored in this directory:</source>
        <translation>Etiquetas, notas e pré-visualizações das matrizes ficam armazenadas nesta pasta:</translation>
    </message>
    <message>
        <source>Open...</source>
        <extracomment>Button under the data folder&apos;s path: shows that folder in the file manager.</extracomment>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Tab title: the general settings.</extracomment>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>&lt;b&gt;QuilloryOrganizer updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Atualizações do QuilloryOrganizer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Incluir atualizações beta (sempre ativado em versões beta)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Help us improve QuilloryOrganizer&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enabling this option transmits the following data. No private or personal data is transferred.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Number of processor cores, memory, display size&lt;/li&gt;&lt;li&gt;Operating system (type, version)&lt;/li&gt;&lt;li&gt;Application version and timings&lt;/li&gt;&lt;li&gt;Anonymous usage events (screens, widgets)&lt;/li&gt;&lt;li&gt;Random user identifier: %1&lt;/li&gt;&lt;li&gt;Days since the application was installed&lt;/li&gt;&lt;li&gt;File information (format, number of stitches)&lt;/li&gt;&lt;li&gt;Do-not-track status&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <extracomment>Rich text. %1 is the random user identifier, %2 the closing sentence about the privacy policy (translated on its own).</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Ajude-nos a melhorar o QuilloryOrganizer&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Ao ativar esta opção, os dados a seguir são transmitidos. Nenhum dado privado ou pessoal é transferido.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Número de núcleos do processador, memória, tamanho da tela&lt;/li&gt;&lt;li&gt;Sistema operacional (tipo, versão)&lt;/li&gt;&lt;li&gt;Versão do aplicativo e tempos de execução&lt;/li&gt;&lt;li&gt;Eventos de uso anônimos (telas, elementos da interface)&lt;/li&gt;&lt;li&gt;Identificador aleatório de usuário: %1&lt;/li&gt;&lt;li&gt;Dias desde a instalação do aplicativo&lt;/li&gt;&lt;li&gt;Informações dos arquivos (formato, número de pontos)&lt;/li&gt;&lt;li&gt;Status do “Do Not Track” (não rastrear)&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Ativar a coleta de dados</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <extracomment>Tab title; &quot;&amp;&amp;&quot; shows as a single &quot;&amp;&quot;.</extracomment>
        <translation>Atualizações &amp;&amp; privacidade</translation>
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
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>larger than any design file</source>
        <translation>maior do que qualquer arquivo de bordado</translation>
    </message>
    <message>
        <source>reading it did not finish in time; its drive may be slow or unreachable</source>
        <translation>a leitura não terminou a tempo; a unidade pode estar lenta ou inacessível</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Desfazer e Refazer não estão disponíveis até que isto termine.</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>não é possível adicionar a propriedade à lista (elemento de item esperado “%1”): tipo errado</translation>
    </message>
    <message>
        <source>new tag</source>
        <translation>nova etiqueta</translation>
    </message>
    <message>
        <source>remove tag</source>
        <translation>remover etiqueta</translation>
    </message>
    <message>
        <source>Corrupt project: file references unknown thread id %1</source>
        <translation>Projeto corrompido: um arquivo faz referência ao ID de linha desconhecido %1</translation>
    </message>
    <message>
        <source>Corrupt project: more than one record for the file %1</source>
        <translation>Projeto corrompido: mais de um registro para o arquivo %1</translation>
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
        <translation>O arquivo não é um backup válido do QuilloryOrganizer.</translation>
    </message>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>Falha ao abrir o arquivo “%1”</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2</source>
        <translation>Falha ao ler o arquivo “%1”: %2</translation>
    </message>
    <message>
        <source>This backup uses text schema %1; this build restores up to schema %2.</source>
        <translation>Este backup usa o esquema de texto %1; esta versão restaura até o esquema %2.</translation>
    </message>
    <message>
        <source>This backup uses project format %1; this build restores up to format %2.</source>
        <translation>Este backup usa o formato de projeto %1; esta versão restaura até o formato %2.</translation>
    </message>
    <message>
        <source>Cannot read backup file.</source>
        <translation>Não é possível ler o arquivo de backup.</translation>
    </message>
    <message>
        <source>Backup file does not contain project data.</source>
        <translation>O arquivo de backup não contém dados de projeto.</translation>
    </message>
    <message>
        <source>Cannot write project file.</source>
        <translation>Não é possível gravar o arquivo de projeto.</translation>
    </message>
    <message>
        <source>Cannot open the library folder %1: %2</source>
        <translation>Não é possível abrir a pasta da biblioteca %1: %2</translation>
    </message>
    <message>
        <source>The library&apos;s data is %1, more than the %2 a backup can hold.</source>
        <translation>Os dados da biblioteca ocupam %1, mais do que os %2 que um backup pode conter.</translation>
    </message>
    <message>
        <source>Cannot build the backup archive.</source>
        <translation>Não é possível montar o arquivo compactado do backup.</translation>
    </message>
    <message>
        <source>The backup&apos;s library data is %1, more than the %2 a backup can hold.</source>
        <translation>Os dados da biblioteca no backup ocupam %1, mais do que os %2 que um backup pode conter.</translation>
    </message>
    <message>
        <source>Cannot unpack the backup into the temporary folder %1: %2</source>
        <translation>Não é possível descompactar o backup na pasta temporária %1: %2</translation>
    </message>
    <message>
        <source>Backup file is damaged.</source>
        <extracomment>The backup archive was cut short (a copy or download that did not finish) or its contents are corrupted.</extracomment>
        <translation>O arquivo de backup está danificado.</translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Caption of the design&apos;s file name (noun).</extracomment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Caption of the design&apos;s name as stored inside the design file.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Caption of the design&apos;s width and height.</extracomment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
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
        <translation>nenhum selecionado</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A caption of the Properties box followed by its colon; %1 is &quot;File&quot;, &quot;Name&quot;, ...</extracomment>
        <translation>%1:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln selecionado</numerusform>
            <numerusform>%Ln selecionados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Flushing all settings</source>
        <translation>Apagando todas as configurações</translation>
    </message>
    <message>
        <source>any</source>
        <extracomment>First entry of the file-type and size lists: no limit, every value is shown.</extracomment>
        <translation>qualquer</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Unit symbol: inches.</extracomment>
        <translation>pol</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>w</source>
        <extracomment>Size filter tooltip: one-letter abbreviation of &quot;width&quot;.</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>h</source>
        <extracomment>Size filter tooltip: one-letter abbreviation of &quot;height&quot;.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>- show all files -</source>
        <extracomment>First row of the tag list: shows the designs whatever their tags.</extracomment>
        <translation>- mostrar todos os arquivos -</translation>
    </message>
    <message>
        <source>&lt;enter tag name&gt;</source>
        <extracomment>Text of a new row in the tag list until the user types the tag&apos;s name.</extracomment>
        <translation>&lt;digite o nome da etiqueta&gt;</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Add the folder that contains your embroidery files</source>
        <translation>Adicione a pasta que contém seus arquivos de bordado</translation>
    </message>
    <message>
        <source>QuilloryOrganizer finds all designs in that folder and in all its subfolders.</source>
        <translation>O QuilloryOrganizer encontra todas as matrizes dessa pasta e de todas as subpastas dela.</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Adicionar pasta...</translation>
    </message>
    <message>
        <source>or drop files and folders here</source>
        <extracomment>Small line under the &quot;Add folder...&quot; button of the empty grid.</extracomment>
        <translation>ou solte arquivos e pastas aqui</translation>
    </message>
    <message>
        <source>Select a folder to browse embroidery files</source>
        <translation>Selecione uma pasta para ver os arquivos de bordado</translation>
    </message>
    <message>
        <source>Folder not available:</source>
        <extracomment>Title over the path of a watched folder that is not on disk; the path follows below.</extracomment>
        <translation>Pasta indisponível:</translation>
    </message>
    <message>
        <source>%1 blocks access to this folder. Allow it for QuilloryOrganizer in Privacy &amp; Security.</source>
        <extracomment>%1 is &quot;your system&quot;, with a capital first letter.</extracomment>
        <translation>%1 bloqueia o acesso a esta pasta. Permita o acesso do QuilloryOrganizer em Privacidade e Segurança.</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>Abrir configurações de privacidade</translation>
    </message>
    <message>
        <source>Select New Location...</source>
        <translation>Selecionar novo local...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Remover da biblioteca</translation>
    </message>
    <message>
        <source>This folder contains no embroidery files</source>
        <translation>Esta pasta não contém arquivos de bordado</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Limpar filtros</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln files are hidden by active filters</source>
        <translation>
            <numerusform>O arquivo está oculto pelos filtros ativos</numerusform>
            <numerusform>Todos os %Ln arquivos estão ocultos pelos filtros ativos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more files hidden by active filters</source>
        <extracomment>One line in a strip below the last row of the design grid.</extracomment>
        <translation>
            <numerusform>Mais %Ln arquivo oculto pelos filtros ativos</numerusform>
            <numerusform>Mais %Ln arquivos ocultos pelos filtros ativos</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder could not be read:</source>
        <extracomment>Title over the path of a folder the program may not open; the path follows below.</extracomment>
        <translation>Não foi possível ler esta pasta:</translation>
    </message>
    <message>
        <source>Folders in it could not be read:</source>
        <extracomment>Title over the paths of subfolders the program may not open.</extracomment>
        <translation>Não foi possível ler pastas dentro dela:</translation>
    </message>
</context>
<context>
    <name>QuilloryApplication</name>
    <message>
        <source>Reveal Diagnostic Log</source>
        <translation>Mostrar registro de diagnóstico</translation>
    </message>
    <message>
        <source>Preview generation keeps crashing and has been paused.</source>
        <translation>A geração de pré-visualizações continua falhando e foi pausada.</translation>
    </message>
    <message>
        <source>Preview generation stays paused for this session.</source>
        <translation>A geração de pré-visualizações fica pausada nesta sessão.</translation>
    </message>
    <message>
        <source>Verification will be offered again on the next launch.</source>
        <translation>A verificação será oferecida novamente na próxima inicialização.</translation>
    </message>
    <message>
        <source>Library not moved</source>
        <translation>Biblioteca não movida</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Title of a message box (noun).</extracomment>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the technical description of the error (usually English).</extracomment>
        <translation>Exceção não tratada capturada:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Please report this problem to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Informe este problema a &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>Exceção não tratada de tipo desconhecido capturada.</translation>
    </message>
    <message>
        <source>Preview generation paused</source>
        <translation>Geração de pré-visualizações pausada</translation>
    </message>
    <message>
        <source>Please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address.</extracomment>
        <translation>Entre em contato com %1.</translation>
    </message>
</context>
<context>
    <name>ReadFailureNote</name>
    <message>
        <source>Cannot be read: %1</source>
        <extracomment>Said of a design in its tile&apos;s tooltip, under the file name, and in the Properties box; %1 is the reason, often the system&apos;s own words (&quot;Permission denied&quot;).</extracomment>
        <translation>Não é possível ler: %1</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>%1 is already running (process %2) but does not respond. End that process and start the program again.</source>
        <extracomment>Shown in a message box and written to the terminal. %1 is the program&apos;s name, %2 the number of its process.</extracomment>
        <translation>%1 já está em execução (processo %2), mas não responde. Encerre esse processo e inicie o programa novamente.</translation>
    </message>
</context>
<context>
    <name>SizeFilterPanel</name>
    <message>
        <source>Width (%1):</source>
        <extracomment>%1 is the unit symbol, &quot;mm&quot; or &quot;in&quot;.</extracomment>
        <translation>Largura (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <extracomment>%1 is the unit symbol, &quot;mm&quot; or &quot;in&quot;.</extracomment>
        <translation>Altura (%1):</translation>
    </message>
    <message>
        <source>include rotated designs</source>
        <extracomment>Size filter: also count designs that fit when turned by 90 degrees.</extracomment>
        <translation>incluir matrizes giradas</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Short label before the lower bound of the design size (minimum).</extracomment>
        <translation>mín</translation>
    </message>
    <message>
        <source>max</source>
        <extracomment>Short label before the upper bound of the design size (maximum).</extracomment>
        <translation>máx</translation>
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
        <translation>Importando matrizes %1 de %2</translation>
    </message>
</context>
<context>
    <name>TagLabel</name>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on all selected files.</source>
        <translation>A etiqueta &lt;b&gt;%1&lt;/b&gt; está em todos os arquivos selecionados.</translation>
    </message>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on some of the selected files.</source>
        <translation>A etiqueta &lt;b&gt;%1&lt;/b&gt; está em alguns dos arquivos selecionados.</translation>
    </message>
    <message>
        <source>Remove tag &lt;b&gt;%1&lt;/b&gt; from all selected files</source>
        <translation>Remover a etiqueta &lt;b&gt;%1&lt;/b&gt; de todos os arquivos selecionados</translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message>
        <source>- untagged files -</source>
        <extracomment>Second row of the tag list: shows the designs that have no tag.</extracomment>
        <translation>- arquivos sem etiqueta -</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <extracomment>Context menu of a tag; %1 is the tag&apos;s name.</extracomment>
        <translation>Remover “%1”</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos;</source>
        <extracomment>Context menu of a tag; %1 is the tag&apos;s name.</extracomment>
        <translation>Renomear “%1”</translation>
    </message>
    <message numerus="yes">
        <source>Remove %Ln tags</source>
        <translation>
            <numerusform>Remover %Ln etiqueta</numerusform>
            <numerusform>Remover %Ln etiquetas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagWidget</name>
    <message>
        <source>Add</source>
        <extracomment>Button beside the tag field: adds the tag to the selected designs (verb).</extracomment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select an existing tag from the drop down list or enter a new tag. The tag is added to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Selecione uma etiqueta existente na lista suspensa ou digite uma nova etiqueta. A etiqueta é adicionada a todos os arquivos selecionados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add tag to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Adicionar a etiqueta a todos os arquivos selecionados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Nome de etiqueta não permitido!</translation>
    </message>
    <message>
        <source>add tag &apos;%1&apos;</source>
        <translation>adicionar etiqueta “%1”</translation>
    </message>
    <message>
        <source>remove tag &apos;%1&apos;</source>
        <translation>remover etiqueta “%1”</translation>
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
        <translation>Adicionar etiqueta</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Remover etiqueta</translation>
    </message>
    <message>
        <source>Rename tag</source>
        <translation>Renomear etiqueta</translation>
    </message>
    <message>
        <source>Remove all unused tags</source>
        <translation>Remover todas as etiquetas não usadas</translation>
    </message>
    <message>
        <source>Show all</source>
        <extracomment>Tooltip of an icon button in the Tags box title: clears the tag filter.</extracomment>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Empty tag name not allowed!</source>
        <translation>Nome de etiqueta vazio não é permitido!</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Nome de etiqueta não permitido!</translation>
    </message>
    <message>
        <source>Tag with this name already exists!</source>
        <translation>Já existe uma etiqueta com este nome!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>rename tag</source>
        <translation>renomear etiqueta</translation>
    </message>
    <message>
        <source>Deleting the tag will also remove it from these files. Continue?</source>
        <translation>Excluir a etiqueta também a removerá destes arquivos. Continuar?</translation>
    </message>
    <message>
        <source>%1 to combine tags</source>
        <extracomment>Tip under the tag list; %1 is the click that adds to a selection (&quot;Ctrl-click&quot;).</extracomment>
        <translation>%1 para combinar etiquetas</translation>
    </message>
    <message>
        <source>Hide this tip</source>
        <translation>Ocultar esta dica</translation>
    </message>
    <message numerus="yes">
        <source>The selected tags are attached to %Ln files and will also be removed from them.</source>
        <translation>
            <numerusform>As etiquetas selecionadas estão em %Ln arquivo e também serão removidas dele.</numerusform>
            <numerusform>As etiquetas selecionadas estão em %Ln arquivos e também serão removidas deles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln tags?</source>
        <translation>
            <numerusform>Excluir %Ln etiqueta?</numerusform>
            <numerusform>Excluir %Ln etiquetas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tag is attached to %Ln files</source>
        <translation>
            <numerusform>Esta etiqueta está em %Ln arquivo</numerusform>
            <numerusform>Esta etiqueta está em %Ln arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln unused tags?</source>
        <translation>
            <numerusform>Excluir %Ln etiqueta não usada?</numerusform>
            <numerusform>Excluir %Ln etiquetas não usadas?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ThreadPool</name>
    <message>
        <source>The thread pool has no free thread id left</source>
        <translation>A tabela de linhas não tem mais nenhum ID de linha livre</translation>
    </message>
    <message>
        <source>Corrupt project: duplicate thread id %1 in pool</source>
        <translation>Projeto corrompido: ID de linha %1 duplicado na tabela de linhas</translation>
    </message>
    <message>
        <source>Corrupt project: thread id %1 in pool is out of range</source>
        <translation>Projeto corrompido: ID de linha %1 fora do intervalo na tabela de linhas</translation>
    </message>
</context>
<context>
    <name>TrackingAgreementDialog</name>
    <message>
        <source>Data collection</source>
        <translation>Coleta de dados</translation>
    </message>
    <message>
        <source>Accept</source>
        <extracomment>Accepts the data-collection agreement.</extracomment>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Declines the data-collection agreement; data collection stays off.</extracomment>
        <translation>Recusar</translation>
    </message>
</context>
<context>
    <name>UndoRedoActions</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu entry: takes back the last change of tags, notes, favourites or folders.</extracomment>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit menu entry: makes the change taken back by Undo again.</extracomment>
        <translation>&amp;Refazer</translation>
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
        <translation>Enviar arquivos</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Verifying design files</source>
        <translation>Verificando arquivos de matriz</translation>
    </message>
    <message>
        <source>QuilloryOrganizer closed unexpectedly while generating previews.
Your design files are being checked — this happens only once.</source>
        <translation>O QuilloryOrganizer fechou inesperadamente ao gerar pré-visualizações.
Seus arquivos de matriz estão sendo verificados — isso acontece só uma vez.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Parvane solely for debugging and fixing QuilloryOrganizer. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our privacy policy.</source>
        <translation>Ao enviar, estes arquivos de matriz são transmitidos à Parvane exclusivamente para depurar e corrigir o QuilloryOrganizer. Não os usamos para nenhuma outra finalidade. Os arquivos são transmitidos por uma conexão criptografada e processados de acordo com nossa política de privacidade.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Parvane solely for debugging and fixing QuilloryOrganizer. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our &lt;a href=&quot;%1&quot;&gt;privacy policy&lt;/a&gt;.</source>
        <translation>Ao enviar, estes arquivos de matriz são transmitidos à Parvane exclusivamente para depurar e corrigir o QuilloryOrganizer. Não os usamos para nenhuma outra finalidade. Os arquivos são transmitidos por uma conexão criptografada e processados de acordo com nossa &lt;a href=&quot;%1&quot;&gt;política de privacidade&lt;/a&gt;.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%Ln arquivo de matriz travou a geração de pré-visualizações e foi ignorado.</numerusform>
            <numerusform>%Ln arquivos de matriz travaram a geração de pré-visualizações e foram ignorados.</numerusform>
        </translation>
    </message>
</context>
</TS>
