<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BackgroundImportHelpProvider</name>
    <message>
        <source>We&apos;re importing your designs — feel free to start browsing right away! Things may feel a little slow until everything is ready, and the size filters switch on once all files are imported. You can even close the app in the meantime; importing simply picks up again the next time you open it.</source>
        <translation>デザインをインポートしています。すぐに閲覧を始めていただけます。すべての準備が整うまでは動作が少し遅く感じられることがあります。サイズフィルターは、すべてのファイルのインポートが終わると使えるようになります。その間にアプリを閉じてもかまいません。次に開いたときに、インポートが続きから再開されます。</translation>
    </message>
</context>
<context>
    <name>CatalogExportController</name>
    <message>
        <source>Nothing to export</source>
        <translation>エクスポートするデザインがありません</translation>
    </message>
    <message>
        <source>The chosen set holds no designs. Choose other designs for the catalog.</source>
        <translation>選択した範囲にはデザインが含まれていません。カタログに入れるデザインを選び直してください。</translation>
    </message>
    <message>
        <source>No valid design to export</source>
        <translation>エクスポートできる有効なデザインがありません</translation>
    </message>
    <message>
        <source>Some designs could not be read</source>
        <translation>一部のデザインを読み込めませんでした</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <extracomment>File type in the save dialog.</extracomment>
        <translation>PDF ファイル</translation>
    </message>
    <message>
        <source>Save Catalog as PDF</source>
        <translation>カタログを PDF として保存</translation>
    </message>
    <message>
        <source>The catalog could not be drawn.</source>
        <translation>カタログを描画できませんでした。</translation>
    </message>
    <message>
        <source>Embroidery pattern catalog</source>
        <extracomment>The title stored in the PDF file, shown by PDF viewers.</extracomment>
        <translation>刺しゅうデザインカタログ</translation>
    </message>
    <message>
        <source>The catalog could not be saved.</source>
        <translation>カタログを保存できませんでした。</translation>
    </message>
    <message>
        <source>The catalog could not be printed.</source>
        <extracomment>Followed by the printer&apos;s name.</extracomment>
        <translation>カタログを印刷できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>None of the %Ln chosen designs could be read, so the catalog would be empty.</source>
        <translation>
            <numerusform>選択した %Ln 個のデザインをどれも読み込めなかったため、カタログが空になります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %1 designs could not be read and are left out of the catalog.</source>
        <extracomment>%Ln is the number of designs left out, %1 the number of all chosen.</extracomment>
        <translation>
            <numerusform>%1 個中 %Ln 個のデザインを読み込めなかったため、カタログから除外されます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogExportDialog</name>
    <message>
        <source>Export Catalog</source>
        <translation>カタログのエクスポート</translation>
    </message>
    <message>
        <source>Designs</source>
        <extracomment>Title of the box that chooses which designs go into the catalog (noun, plural).</extracomment>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>A4</source>
        <extracomment>Paper size (ISO A4).</extracomment>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <extracomment>Paper size (8.5 x 11 inches).</extracomment>
        <translation>US レター</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>Buttons (verbs): print the catalog, or save it as a PDF file.</extracomment>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message numerus="yes">
        <source>All designs (%Ln)</source>
        <extracomment>The number in parentheses counts the designs of this choice.</extracomment>
        <translation>
            <numerusform>すべてのデザイン (%Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Currently visible designs (%Ln)</source>
        <extracomment>The designs that the filters leave in the grid; the number counts them.</extracomment>
        <translation>
            <numerusform>現在表示中のデザイン (%Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected designs (%Ln)</source>
        <translation>
            <numerusform>選択したデザイン (%Ln)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogRenderer</name>
    <message>
        <source>Exporting embroidery pattern %1/%2...</source>
        <extracomment>Progress text: the number of the design being drawn and the number of all.</extracomment>
        <translation>刺しゅうデザインをエクスポート中 %1/%2...</translation>
    </message>
</context>
<context>
    <name>ColorsBox</name>
    <message>
        <source>Colors</source>
        <translation>糸色</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>色名</translation>
    </message>
    <message>
        <source>Chart</source>
        <extracomment>Column header: the thread maker&apos;s colour chart of the colour.</extracomment>
        <translation>糸色表</translation>
    </message>
    <message>
        <source>undefined</source>
        <extracomment>A thread without a colour name or chart in the design file.</extracomment>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>DataModelReader</name>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>ファイル「%1」を開けませんでした</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid QuilloryOrganizer project file</source>
        <translation>「%1」は有効な QuilloryOrganizer プロジェクトファイルではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a &apos;%2&apos; file, not a QuilloryOrganizer project</source>
        <translation>「%1」は「%2」ファイルであり、QuilloryOrganizer プロジェクトではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses text schema %2; this build reads up to schema %3.</source>
        <translation>「%1」はテキストスキーマ %2 を使用しています。このビルドで読み込めるのはスキーマ %3 までです。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuilloryOrganizer project file</source>
        <translation>「%1」は QuilloryOrganizer プロジェクトファイルではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no valid format version</source>
        <translation>「%1」には有効な形式バージョンがありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses project format %2; this build reads up to format %3.</source>
        <translation>「%1」はプロジェクト形式 %2 を使用しています。このビルドで読み込めるのは形式 %3 までです。</translation>
    </message>
    <message>
        <source>XML parser error: %1</source>
        <translation>XML パーサーエラー: %1</translation>
    </message>
    <message>
        <source>XML parser error: %1 (line %2)</source>
        <translation>XML パーサーエラー: %1 (%2 行目)</translation>
    </message>
    <message>
        <source>This file cannot be loaded because it was created with a newer version of QuilloryOrganizer</source>
        <translation>このファイルは新しいバージョンの QuilloryOrganizer で作成されたため、読み込めません</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>不明なリスト要素「%1」</translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%Ln designs selected</source>
        <extracomment>Greyed heading of the design menu when several designs are selected.</extracomment>
        <translation>
            <numerusform>%Ln 個のデザインを選択中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln folders)</source>
        <extracomment>Design menu entry when the designs lie in several folders: %1 is the entry that shows them in the file manager, the count is how many folders will open.</extracomment>
        <translation>
            <numerusform>%1 (%Ln 個のフォルダー)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <extracomment>Design menu entry: opens the design file in the application the system associates with it.</extracomment>
        <translation>既定のアプリで開く</translation>
    </message>
    <message>
        <source>Go to Folder</source>
        <translation>フォルダーへ移動</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>「%1」が見つかりません。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln design(s) could not be opened.</source>
        <translation>
            <numerusform>%Ln 個のデザインを開けませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>You do not have permission to read “%1”.</source>
        <translation>「%1」を読み取る権限がありません。</translation>
    </message>
    <message>
        <source>No application is set up to open “%1”.</source>
        <translation>「%1」を開くアプリケーションが設定されていません。</translation>
    </message>
    <message>
        <source>The desktop refused to open “%1”.</source>
        <translation>デスクトップが「%1」を開くことを拒否しました。</translation>
    </message>
    <message>
        <source>Choose an application for embroidery files in your desktop&apos;s settings, then try again.</source>
        <translation>デスクトップの設定で刺しゅうファイル用のアプリケーションを選択してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>DirectoriesBox</name>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>No folders yet</source>
        <translation>フォルダーはまだありません</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>フォルダーを追加</translation>
    </message>
</context>
<context>
    <name>DirectoryModel</name>
    <message>
        <source>%1 [missing]</source>
        <extracomment>A watched folder that is not on disk; %1 is its name.</extracomment>
        <translation>%1 [見つかりません]</translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message>
        <source>Several folders are named &apos;%1&apos;</source>
        <translation>「%1」という名前のフォルダーが複数あります</translation>
    </message>
    <message>
        <source>To use it as the new location of the missing folder, select the missing folder in Folders and click &apos;Select New Location...&apos;</source>
        <extracomment>&apos;Folders&apos; is the title of the folder list in the left side bar and &apos;Select New Location...&apos; the button shown for a missing folder: use their translations.</extracomment>
        <translation>これを見つからないフォルダーの新しい場所として使うには、左側の「フォルダー」一覧で見つからないフォルダーを選択し、「新しい場所を選択...」をクリックしてください</translation>
    </message>
    <message>
        <source>Add folder &apos;%1&apos; to your library?</source>
        <translation>フォルダー「%1」をライブラリに追加しますか?</translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation>追加するものがありません</translation>
    </message>
    <message>
        <source>QuilloryOrganizer keeps your embroidery designs in order: drop design files or the folder containing them.</source>
        <translation>QuilloryOrganizer は刺しゅうデザインを整理します。デザインファイル、またはそれが入っているフォルダーをドロップしてください。</translation>
    </message>
    <message>
        <source>Supported formats: %1</source>
        <translation>対応形式: %1</translation>
    </message>
    <message numerus="yes">
        <source>It contains %Ln+ designs.</source>
        <extracomment>The count stopped early: the folder holds at least this many designs.</extracomment>
        <translation>
            <numerusform>%Ln 個以上のデザインが含まれています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It contains %Ln designs.</source>
        <translation>
            <numerusform>%Ln 個のデザインが含まれています。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message>
        <source>Add folders</source>
        <translation>フォルダーの追加</translation>
    </message>
    <message>
        <source>Add the folders containing the dropped designs to your library?</source>
        <translation>ドロップしたデザインが入っているフォルダーをライブラリに追加しますか?</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button (verb): add the checked folders to the library.</extracomment>
        <translation>追加</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln+ designs)</source>
        <extracomment>%1 is a folder&apos;s name; the count stopped early, the folder holds at least this many.</extracomment>
        <translation>
            <numerusform>%1 (%Ln 個以上のデザイン)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln designs)</source>
        <extracomment>%1 is a folder&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 (%Ln 個のデザイン)</numerusform>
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
        <translation>取り外し可能な USB メモリが見つかりません</translation>
    </message>
    <message>
        <source>They may have been moved, renamed, deleted, or are on a drive that is not connected. Use Rescan to update your library.</source>
        <extracomment>&apos;Rescan&apos; is the entry of the File menu and the toolbar: use its translation.</extracomment>
        <translation>移動、名前の変更、削除のいずれかが行われたか、接続されていないドライブにある可能性があります。「再スキャン」でライブラリを更新してください。</translation>
    </message>
    <message>
        <source>Each of them will be copied under a name of its own.</source>
        <translation>それぞれ別の名前でコピーされます。</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button (verb): copy the files to the chosen drive.</extracomment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Replace the files on the drive, or keep both under different names?</source>
        <translation>USB メモリ上のファイルを置き換えますか? それとも別の名前で両方とも残しますか?</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <extracomment>Button: keep the files on the drive and copy the new ones under other names.</extracomment>
        <translation>両方とも残す</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button (verb): replace the files on the drive.</extracomment>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>The USB drive is full.</source>
        <translation>USB メモリがいっぱいです。</translation>
    </message>
    <message>
        <source>%1 needed, %2 available.</source>
        <translation>%1 必要ですが、空き容量は %2 です。</translation>
    </message>
    <message>
        <source>Copying file %1...</source>
        <extracomment>Progress text; %1 is a file name.</extracomment>
        <translation>ファイル %1 をコピー中...</translation>
    </message>
    <message>
        <source>The file is no longer on your drive.</source>
        <translation>このファイルはもうドライブ上にありません。</translation>
    </message>
    <message>
        <source>Copying was cancelled.</source>
        <translation>コピーはキャンセルされました。</translation>
    </message>
    <message>
        <source>Use Rescan to update your library.</source>
        <extracomment>&apos;Rescan&apos; is the entry of the File menu and the toolbar: use its translation.</extracomment>
        <translation>「再スキャン」でライブラリを更新してください。</translation>
    </message>
    <message>
        <source>The USB drive is no longer available.</source>
        <translation>USB メモリが使用できなくなりました。</translation>
    </message>
    <message>
        <source>Re-connect the drive and try again.</source>
        <translation>ドライブを接続し直して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The USB drive is write-protected.</source>
        <translation>USB メモリが書き込み禁止になっています。</translation>
    </message>
    <message>
        <source>Check the write-protection switch on the drive.</source>
        <translation>ドライブの書き込み禁止スイッチを確認してください。</translation>
    </message>
    <message>
        <source>Not enough free space on the USB drive.</source>
        <translation>USB メモリの空き容量が足りません。</translation>
    </message>
    <message>
        <source>%1 is blocking QuilloryOrganizer from writing to the USB drive.</source>
        <extracomment>%1 is &quot;your system&quot; (translated on its own), its first letter made upper case.</extracomment>
        <translation>%1により、QuilloryOrganizer から USB メモリへの書き込みがブロックされています。</translation>
    </message>
    <message>
        <source>Check that the drive is mounted with write access for your user.</source>
        <translation>ドライブが現在のユーザーで書き込み可能としてマウントされているか確認してください。</translation>
    </message>
    <message>
        <source>The files could not be copied.</source>
        <translation>ファイルをコピーできませんでした。</translation>
    </message>
    <message>
        <source>Technical detail: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>技術的な詳細: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be copied.</source>
        <translation>
            <numerusform>%Ln 個のファイルをコピーします。</numerusform>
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
            <numerusform>ほか %Ln 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%Ln 個のファイルがもうドライブ上にありません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %Ln file(s)?</source>
        <translation>
            <numerusform>残りの %Ln 個のファイルをコピーしますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file name(s) are used by more than one selected design.</source>
        <translation>
            <numerusform>%Ln 個のファイル名が、選択した複数のデザインで使われています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) already exist on the USB drive.</source>
        <translation>
            <numerusform>%Ln 個のファイルが USB メモリ上に既にあります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) were not copied.</source>
        <translation>
            <numerusform>%Ln 個のファイルはコピーされませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) were copied successfully.</source>
        <translation>
            <numerusform>%Ln 個のファイルをコピーしました。</numerusform>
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
            <numerusform>ほかに %Ln 個のファイルがコピーされませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be copied.</source>
        <translation>
            <numerusform>%Ln 個のファイルをコピーできませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy embroidery files to USB</source>
        <translation>刺しゅうファイルを USB メモリにコピー</translation>
    </message>
    <message>
        <source>Select target:</source>
        <extracomment>Label of the list of USB drives.</extracomment>
        <translation>コピー先:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>change notes</source>
        <translation>メモの変更</translation>
    </message>
    <message>
        <source>update file tags</source>
        <translation>ファイルのタグの更新</translation>
    </message>
    <message>
        <source>add tag</source>
        <translation>タグの追加</translation>
    </message>
    <message>
        <source>remove tag</source>
        <translation>タグの削除</translation>
    </message>
    <message>
        <source>mark as favorite</source>
        <translation>お気に入りに登録</translation>
    </message>
    <message>
        <source>clear favorite flag</source>
        <translation>お気に入りの解除</translation>
    </message>
</context>
<context>
    <name>FileSync</name>
    <message>
        <source>Importer error:</source>
        <translation>インポーターのエラー:</translation>
    </message>
    <message>
        <source>Checking designs %1 of %2</source>
        <translation>デザインを確認中 (%1/%2)</translation>
    </message>
    <message>
        <source>Matching %1</source>
        <translation>照合中: %1</translation>
    </message>
    <message>
        <source>Reconnecting %1</source>
        <translation>「%1」を関連付け直しています</translation>
    </message>
    <message>
        <source>Aborting...</source>
        <extracomment>Progress text while a cancelled scan stops.</extracomment>
        <translation>中止しています...</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <extracomment>Progress text; %1 is a file name.</extracomment>
        <translation>読み込み中: %1</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Size</source>
        <extracomment>Button that opens the filter by design size (width and height).</extracomment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Available once importing finishes</source>
        <translation>インポートが終わると使用できます</translation>
    </message>
</context>
<context>
    <name>FilterBarUI</name>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Filter:</source>
        <extracomment>Leading label of the filter bar above the design grid.</extracomment>
        <translation>フィルター:</translation>
    </message>
    <message>
        <source>Type:</source>
        <extracomment>Label of the list of design file types (pes, dst, ...).</extracomment>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Text:</source>
        <extracomment>Label of the search field: designs whose name contains this text.</extracomment>
        <translation>テキスト:</translation>
    </message>
    <message>
        <source>Show only favorites</source>
        <extracomment>Tooltip of the star button of the filter bar; it can be switched on and off.</extracomment>
        <translation>お気に入りのみ表示</translation>
    </message>
    <message>
        <source>Refresh the designs shown</source>
        <extracomment>Tooltip of the filter bar&apos;s refresh button: the grid is filtered anew.</extracomment>
        <translation>表示中のデザインを更新</translation>
    </message>
</context>
<context>
    <name>FolderActionsMenu</name>
    <message>
        <source>Open in %1</source>
        <extracomment>Folder menu entry; %1 is &quot;file manager&quot;.</extracomment>
        <translation>%1で開く</translation>
    </message>
</context>
<context>
    <name>FolderHintImage</name>
    <message>
        <source>Documents</source>
        <comment>example parent folder in the first-start illustration</comment>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>My Embroidery Files</source>
        <comment>the folder the user should select, in the first-start illustration</comment>
        <translation>刺しゅうファイル</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>花</translation>
    </message>
    <message>
        <source>Animals</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>動物</translation>
    </message>
    <message>
        <source>Select this folder</source>
        <comment>callout in the first-start illustration</comment>
        <translation>このフォルダーを選択</translation>
    </message>
</context>
<context>
    <name>InstallationMigration</name>
    <message>
        <source>Your library stays in &quot;%1&quot;: it could not be moved to &quot;%2&quot;.</source>
        <translation>ライブラリは「%1」に残ります。「%2」に移動できませんでした。</translation>
    </message>
</context>
<context>
    <name>LibraryOperations</name>
    <message>
        <source>QuilloryOrganizer Backup files</source>
        <translation>QuilloryOrganizer バックアップファイル</translation>
    </message>
    <message>
        <source>Select the folder with your embroidery files</source>
        <translation>刺しゅうファイルが入っているフォルダーを選択</translation>
    </message>
    <message>
        <source>Subfolders cannot be removed</source>
        <translation>サブフォルダーは除外できません</translation>
    </message>
    <message>
        <source>Select the top-level folder to remove it.</source>
        <translation>除外するには、最上位のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Remove selected folder from list?</source>
        <extracomment>The folder stays on disk; only the library stops watching it.</extracomment>
        <translation>選択したフォルダーを一覧から除外しますか?</translation>
    </message>
    <message numerus="yes">
        <source>Remove them from your QuilloryOrganizer library? This will also remove tags, notes, and favorites for these files.</source>
        <extracomment>Follows &quot;%Ln file(s) are no longer accessible.&quot;; one file is &quot;it&quot; and &quot;this file&quot;.</extracomment>
        <translation>
            <numerusform>アクセスできなくなったファイルを QuilloryOrganizer のライブラリから除外しますか? そのタグ、メモ、お気に入りも削除されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Select New Location</source>
        <translation>新しい場所を選択</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your library</source>
        <translation>「%1」は既にライブラリにあります</translation>
    </message>
    <message>
        <source>Use &apos;%1&apos; as the new location of &apos;%2&apos;?</source>
        <extracomment>%1 is the folder just chosen, %2 the missing folder of the library.</extracomment>
        <translation>「%1」を「%2」の新しい場所として使用しますか?</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: take the chosen folder as the missing folder&apos;s new location.</extracomment>
        <translation>更新</translation>
    </message>
    <message>
        <source>Add as New Folder</source>
        <translation>新しいフォルダーとして追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>バックアップに失敗しました</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>バックアップの作成</translation>
    </message>
    <message>
        <source>Could not create backup file.</source>
        <translation>バックアップファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>Save Library Backup</source>
        <translation>ライブラリのバックアップを保存</translation>
    </message>
    <message>
        <source>Could not write the backup to that location.</source>
        <translation>その場所にバックアップを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>バックアップの復元</translation>
    </message>
    <message>
        <source>Restore backup?</source>
        <translation>バックアップを復元しますか?</translation>
    </message>
    <message>
        <source>This will replace your current configuration with the backup.</source>
        <translation>現在の設定がバックアップの内容で置き換えられます。</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>復元に失敗しました</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%Ln 個のファイルにアクセスできなくなりました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln new design(s) will be added.</source>
        <translation>
            <numerusform>%Ln 個の新しいデザインが追加されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln missing design(s) will be removed.</source>
        <translation>
            <numerusform>見つからない %Ln 個のデザインがライブラリから除外されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>Below a list of folders that could not be read.</extracomment>
        <translation>
            <numerusform>ほか%Ln件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s) could not be read.</source>
        <translation>
            <numerusform>%Ln個のフォルダーを読み取れませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designs in them are not in your library or were not brought up to date. Check that you are allowed to open these folders.</source>
        <translation>
            <numerusform>フォルダー内のデザインはライブラリにないか、更新されていません。フォルダーを開く権限があるか確認してください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocaleAwareFunctions</name>
    <message>
        <source>%1mm x %2mm</source>
        <extracomment>A design&apos;s width and height in millimetres, in the grid under the design&apos;s name, in the properties box and on the cards of the PDF catalog.</extracomment>
        <translation>%1mm × %2mm</translation>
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
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Failed to load configuration:</source>
        <extracomment>Followed by the reader&apos;s error and the path of the library file.</extracomment>
        <translation>設定を読み込めませんでした:</translation>
    </message>
    <message>
        <source>To start fresh, delete this file and restart the application.
This will remove your folder list, tags, and favorites.</source>
        <translation>最初からやり直すには、このファイルを削除してアプリケーションを再起動してください。
フォルダーの一覧、タグ、お気に入りは削除されます。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): keep it short.</extracomment>
        <translation>フォルダーを追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Remove folder</source>
        <extracomment>Menu entry and toolbar button (text under the icon): keep it short.</extracomment>
        <translation>フォルダーを除外(&amp;R)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <extracomment>Toolbar button (text under the icon): keep it short.</extracomment>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Zoom out</source>
        <extracomment>Toolbar button (text under the icon): keep it short.</extracomment>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>Copy to USB</source>
        <extracomment>Toolbar button (text under the icon) and menu entry: copies the selected design files to a USB stick.</extracomment>
        <translation>USB メモリにコピー</translation>
    </message>
    <message>
        <source>Re&amp;scan</source>
        <extracomment>Menu entry and toolbar button (text under the icon): looks for new, changed and missing designs in the library&apos;s folders.</extracomment>
        <translation>再スキャン(&amp;S)</translation>
    </message>
    <message>
        <source>Re&amp;load all files</source>
        <translation>すべてのファイルを再読み込み(&amp;L)</translation>
    </message>
    <message>
        <source>Create &amp;Backup...</source>
        <translation>バックアップを作成(&amp;B)...</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup...</source>
        <translation>バックアップを復元(&amp;K)...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): saves the catalog of designs as a PDF.</extracomment>
        <translation>PDF として保存...</translation>
    </message>
    <message>
        <source>Print catalog...</source>
        <extracomment>Menu entry and toolbar button (text under the icon): prints the catalog of designs.</extracomment>
        <translation>カタログを印刷...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The name of the window&apos;s toolbar.</extracomment>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library — will retry on the next change.</source>
        <extracomment>Status bar message; the library is saved again after the user&apos;s next change.</extracomment>
        <translation>ライブラリを保存できませんでした。次に変更したときに再試行します。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library</source>
        <translation>ライブラリを保存できませんでした</translation>
    </message>
    <message>
        <source>Your library could not be saved.</source>
        <translation>ライブラリを保存できませんでした。</translation>
    </message>
    <message>
        <source>Retry</source>
        <extracomment>Button: try to save the library again.</extracomment>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Save a Backup…</source>
        <translation>バックアップを保存…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>保存せずに終了</translation>
    </message>
    <message>
        <source>No embroidery files selected!</source>
        <translation>刺しゅうファイルが選択されていません。</translation>
    </message>
    <message>
        <source>Please select the files you want to copy to your USB drive.</source>
        <translation>USB メモリにコピーするファイルを選択してください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open your library</source>
        <translation>ライブラリを開けませんでした</translation>
    </message>
    <message>
        <source>Your library is kept in this folder, which cannot be opened:</source>
        <extracomment>Followed by the path of the folder and the system&apos;s reason.</extracomment>
        <translation>ライブラリは次のフォルダーに保存されていますが、このフォルダーを開けません:</translation>
    </message>
    <message>
        <source>Connect the drive that holds it or make the folder accessible, then start the application again.</source>
        <translation>このフォルダーがあるドライブを接続するか、フォルダーにアクセスできるようにしてから、アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>Solve the problem and try again, or save a backup of your library to another location.</source>
        <extracomment>Below the system&apos;s reason why the library could not be saved.</extracomment>
        <translation>問題を解決してからもう一度お試しいただくか、ライブラリのバックアップを別の場所に保存してください。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln change(s) to designs no longer in your library can no longer be undone.</source>
        <extracomment>Status bar note after designs left the library (a rescan removed files that are gone); their earlier changes left the Undo history with them.</extracomment>
        <translation>
            <numerusform>ライブラリにないデザインへの変更 %Ln 件は、元に戻せなくなりました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>file manager</source>
        <extracomment>The desktop&apos;s program that shows folders and files; put into texts such as &quot;Open in %1&quot;.</extracomment>
        <translation>ファイルマネージャー</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Menu entry and button: shows the selected files in the desktop&apos;s file manager.</extracomment>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Ctrl-click</source>
        <extracomment>The click that adds an item to a selection; put into &quot;%1 to combine tags&quot;.</extracomment>
        <translation>Ctrl+クリック</translation>
    </message>
    <message>
        <source>your system</source>
        <extracomment>The system as a whole; the subject of sentences such as &quot;%1 is blocking QuilloryOrganizer from writing to the USB drive.&quot;, with its first letter made upper case there.</extracomment>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Our privacy policy explains how the data is used.</source>
        <translation>データの使用方法については、プライバシーポリシーをご覧ください。</translation>
    </message>
    <message>
        <source>Our &lt;a href=&quot;%1&quot;&gt;privacy policy&lt;/a&gt; explains how the data is used.</source>
        <translation>データの使用方法については、&lt;a href=&quot;%1&quot;&gt;プライバシーポリシー&lt;/a&gt;をご覧ください。</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>言語が変更されました</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>新しい言語を適用するには、アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>use imperial units (inch)</source>
        <translation>インチ単位を使用する</translation>
    </message>
    <message>
        <source>Tags, notes and design previews are stored in this directory:</source>
        <translation>タグ、メモ、デザインのプレビューは次のフォルダーに保存されます:</translation>
    </message>
    <message>
        <source>Open...</source>
        <extracomment>Button under the data folder&apos;s path: shows that folder in the file manager.</extracomment>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Tab title: the general settings.</extracomment>
        <translation>一般</translation>
    </message>
    <message>
        <source>&lt;b&gt;QuilloryOrganizer updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;QuilloryOrganizer のアップデート&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>アップデートを自動的に確認する</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>ベータ版のアップデートも含める (ベータ版では常に有効)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Help us improve QuilloryOrganizer&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enabling this option transmits the following data. No private or personal data is transferred.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Number of processor cores, memory, display size&lt;/li&gt;&lt;li&gt;Operating system (type, version)&lt;/li&gt;&lt;li&gt;Application version and timings&lt;/li&gt;&lt;li&gt;Anonymous usage events (screens, widgets)&lt;/li&gt;&lt;li&gt;Random user identifier: %1&lt;/li&gt;&lt;li&gt;Days since the application was installed&lt;/li&gt;&lt;li&gt;File information (format, number of stitches)&lt;/li&gt;&lt;li&gt;Do-not-track status&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <extracomment>Rich text. %1 is the random user identifier, %2 the closing sentence about the privacy policy (translated on its own).</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;QuilloryOrganizer の改善にご協力ください&lt;/b&gt;&lt;/p&gt;&lt;p&gt;このオプションを有効にすると、次のデータが送信されます。個人情報やプライベートなデータは送信されません。&lt;/p&gt;&lt;ul&gt;&lt;li&gt;プロセッサーのコア数、メモリ、画面サイズ&lt;/li&gt;&lt;li&gt;オペレーティングシステム (種類、バージョン)&lt;/li&gt;&lt;li&gt;アプリケーションのバージョンと処理時間&lt;/li&gt;&lt;li&gt;匿名の使用状況イベント (画面、ウィジェット)&lt;/li&gt;&lt;li&gt;ランダムなユーザー識別子: %1&lt;/li&gt;&lt;li&gt;アプリケーションのインストールからの日数&lt;/li&gt;&lt;li&gt;ファイル情報 (形式、針数)&lt;/li&gt;&lt;li&gt;トラッキング拒否 (Do Not Track) の設定&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>データ収集を有効にする</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <extracomment>Tab title; &quot;&amp;&amp;&quot; shows as a single &quot;&amp;&quot;.</extracomment>
        <translation>アップデートとプライバシー</translation>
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
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>larger than any design file</source>
        <translation>刺しゅうファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>reading it did not finish in time; its drive may be slow or unreachable</source>
        <translation>時間内に読み込みが終わりませんでした。ドライブが遅いか、接続されていない可能性があります</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Undo and Redo are not available until this is done.</source>
        <extracomment>Shown in the progress sheet when Undo or Redo is pressed while an operation on the library (a scan, a restore...) runs.</extracomment>
        <translation>この処理が終わるまで、「元に戻す」と「やり直し」は使えません。</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>リストにプロパティを追加できません (想定される項目タグ「%1」): 型が違います</translation>
    </message>
    <message>
        <source>new tag</source>
        <translation>新しいタグ</translation>
    </message>
    <message>
        <source>remove tag</source>
        <translation>タグの削除</translation>
    </message>
    <message>
        <source>Corrupt project: file references unknown thread id %1</source>
        <translation>プロジェクトが破損しています: ファイルが不明な糸 ID %1 を参照しています</translation>
    </message>
    <message>
        <source>Corrupt project: more than one record for the file %1</source>
        <translation>プロジェクトが破損しています: ファイル %1 のレコードが複数あります</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Preparing %1</source>
        <translation>準備中: %1</translation>
    </message>
    <message>
        <source>Backup file is not a valid QuilloryOrganizer backup.</source>
        <translation>このバックアップファイルは有効な QuilloryOrganizer のバックアップではありません。</translation>
    </message>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>ファイル「%1」を開けませんでした</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;: %2</source>
        <translation>ファイル「%1」を読み取れませんでした: %2</translation>
    </message>
    <message>
        <source>This backup uses text schema %1; this build restores up to schema %2.</source>
        <translation>このバックアップはテキストスキーマ %1 を使用しています。このビルドで復元できるのはスキーマ %2 までです。</translation>
    </message>
    <message>
        <source>This backup uses project format %1; this build restores up to format %2.</source>
        <translation>このバックアップはプロジェクト形式 %1 を使用しています。このビルドで復元できるのは形式 %2 までです。</translation>
    </message>
    <message>
        <source>Cannot read backup file.</source>
        <translation>バックアップファイルを読み取れません。</translation>
    </message>
    <message>
        <source>Backup file does not contain project data.</source>
        <translation>バックアップファイルにプロジェクトのデータが含まれていません。</translation>
    </message>
    <message>
        <source>Cannot write project file.</source>
        <translation>プロジェクトファイルを書き込めません。</translation>
    </message>
    <message>
        <source>Cannot open the library folder %1: %2</source>
        <translation>ライブラリのフォルダー %1 を開けません: %2</translation>
    </message>
    <message>
        <source>The library&apos;s data is %1, more than the %2 a backup can hold.</source>
        <translation>ライブラリのデータは %1 あり、バックアップに収まる %2 を超えています。</translation>
    </message>
    <message>
        <source>Cannot build the backup archive.</source>
        <translation>バックアップのアーカイブを作成できません。</translation>
    </message>
    <message>
        <source>The backup&apos;s library data is %1, more than the %2 a backup can hold.</source>
        <translation>このバックアップのライブラリデータは %1 あり、バックアップに収まる %2 を超えています。</translation>
    </message>
    <message>
        <source>Cannot unpack the backup into the temporary folder %1: %2</source>
        <translation>一時フォルダー %1 にバックアップを展開できません: %2</translation>
    </message>
    <message>
        <source>Backup file is damaged.</source>
        <extracomment>The backup archive was cut short (a copy or download that did not finish) or its contents are corrupted.</extracomment>
        <translation>バックアップファイルが破損しています。</translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Caption of the design&apos;s file name (noun).</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Caption of the design&apos;s name as stored inside the design file.</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Caption of the design&apos;s width and height.</extracomment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>針数</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色数</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>メモ:</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>タグ:</translation>
    </message>
    <message>
        <source>none selected</source>
        <extracomment>Shown in place of the file name when no design or several designs are selected.</extracomment>
        <translation>未選択</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A caption of the Properties box followed by its colon; %1 is &quot;File&quot;, &quot;Name&quot;, ...</extracomment>
        <translation>%1:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln 個を選択中</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Flushing all settings</source>
        <translation>すべての設定を消去しています</translation>
    </message>
    <message>
        <source>any</source>
        <extracomment>First entry of the file-type and size lists: no limit, every value is shown.</extracomment>
        <translation>指定なし</translation>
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
        <translation>幅</translation>
    </message>
    <message>
        <source>h</source>
        <extracomment>Size filter tooltip: one-letter abbreviation of &quot;height&quot;.</extracomment>
        <translation>高さ</translation>
    </message>
    <message>
        <source>- show all files -</source>
        <extracomment>First row of the tag list: shows the designs whatever their tags.</extracomment>
        <translation>- すべてのファイルを表示 -</translation>
    </message>
    <message>
        <source>&lt;enter tag name&gt;</source>
        <extracomment>Text of a new row in the tag list until the user types the tag&apos;s name.</extracomment>
        <translation>&lt;タグ名を入力&gt;</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Add the folder that contains your embroidery files</source>
        <translation>刺しゅうファイルのフォルダーを追加してください</translation>
    </message>
    <message>
        <source>QuilloryOrganizer finds all designs in that folder and in all its subfolders.</source>
        <translation>QuilloryOrganizer は、そのフォルダーとすべてのサブフォルダーにあるデザインを見つけ出します。</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>フォルダーを追加...</translation>
    </message>
    <message>
        <source>or drop files and folders here</source>
        <extracomment>Small line under the &quot;Add folder...&quot; button of the empty grid.</extracomment>
        <translation>またはここにファイルやフォルダーをドロップ</translation>
    </message>
    <message>
        <source>Select a folder to browse embroidery files</source>
        <translation>刺しゅうファイルを閲覧するフォルダーを選択してください</translation>
    </message>
    <message>
        <source>Folder not available:</source>
        <extracomment>Title over the path of a watched folder that is not on disk; the path follows below.</extracomment>
        <translation>フォルダーを使用できません:</translation>
    </message>
    <message>
        <source>%1 blocks access to this folder. Allow it for QuilloryOrganizer in Privacy &amp; Security.</source>
        <extracomment>%1 is &quot;your system&quot;, with a capital first letter.</extracomment>
        <translation>%1がこのフォルダーへのアクセスをブロックしています。「プライバシーとセキュリティ」で QuilloryOrganizer にアクセスを許可してください。</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>プライバシー設定を開く</translation>
    </message>
    <message>
        <source>Select New Location...</source>
        <translation>新しい場所を選択...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>ライブラリから除外</translation>
    </message>
    <message>
        <source>This folder contains no embroidery files</source>
        <translation>このフォルダーには刺しゅうファイルがありません</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>フィルターをクリア</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln files are hidden by active filters</source>
        <translation>
            <numerusform>有効なフィルターにより、%Ln 個のファイルがすべて非表示になっています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more files hidden by active filters</source>
        <extracomment>One line in a strip below the last row of the design grid.</extracomment>
        <translation>
            <numerusform>ほかに %Ln 個のファイルがフィルターで非表示になっています</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder could not be read:</source>
        <extracomment>Title over the path of a folder the program may not open; the path follows below.</extracomment>
        <translation>このフォルダーを読み取れませんでした:</translation>
    </message>
    <message>
        <source>Folders in it could not be read:</source>
        <extracomment>Title over the paths of subfolders the program may not open.</extracomment>
        <translation>このフォルダー内のフォルダーを読み取れませんでした:</translation>
    </message>
</context>
<context>
    <name>QuilloryApplication</name>
    <message>
        <source>Reveal Diagnostic Log</source>
        <translation>診断ログを表示</translation>
    </message>
    <message>
        <source>Preview generation keeps crashing and has been paused.</source>
        <translation>プレビューの生成中にクラッシュが繰り返し発生したため、生成を一時停止しました。</translation>
    </message>
    <message>
        <source>Preview generation stays paused for this session.</source>
        <translation>このセッションの間、プレビューの生成は一時停止したままになります。</translation>
    </message>
    <message>
        <source>Verification will be offered again on the next launch.</source>
        <translation>次回の起動時に、改めて検証をご案内します。</translation>
    </message>
    <message>
        <source>Library not moved</source>
        <translation>ライブラリは移動されませんでした</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Title of a message box (noun).</extracomment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the technical description of the error (usually English).</extracomment>
        <translation>未処理の例外が発生しました:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Please report this problem to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>この問題を &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt; までご報告ください。</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>不明な種類の未処理の例外が発生しました。</translation>
    </message>
    <message>
        <source>Preview generation paused</source>
        <translation>プレビューの生成を一時停止しました</translation>
    </message>
    <message>
        <source>Please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address.</extracomment>
        <translation>%1 までお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>ReadFailureNote</name>
    <message>
        <source>Cannot be read: %1</source>
        <extracomment>Said of a design in its tile&apos;s tooltip, under the file name, and in the Properties box; %1 is the reason, often the system&apos;s own words (&quot;Permission denied&quot;).</extracomment>
        <translation>読み込めません: %1</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>%1 is already running (process %2) but does not respond. End that process and start the program again.</source>
        <extracomment>Shown in a message box and written to the terminal. %1 is the program&apos;s name, %2 the number of its process.</extracomment>
        <translation>%1 は既に実行中 (プロセス %2) ですが、応答しません。そのプロセスを終了してから、プログラムをもう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>SizeFilterPanel</name>
    <message>
        <source>Width (%1):</source>
        <extracomment>%1 is the unit symbol, &quot;mm&quot; or &quot;in&quot;.</extracomment>
        <translation>幅 (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <extracomment>%1 is the unit symbol, &quot;mm&quot; or &quot;in&quot;.</extracomment>
        <translation>高さ (%1):</translation>
    </message>
    <message>
        <source>include rotated designs</source>
        <extracomment>Size filter: also count designs that fit when turned by 90 degrees.</extracomment>
        <translation>回転したデザインも含める</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Short label before the lower bound of the design size (minimum).</extracomment>
        <translation>最小</translation>
    </message>
    <message>
        <source>max</source>
        <extracomment>Short label before the upper bound of the design size (maximum).</extracomment>
        <translation>最大</translation>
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
        <translation>準備中…</translation>
    </message>
    <message>
        <source>Importing designs %1 of %2</source>
        <extracomment>Status bar, beside a small progress bar: %1 designs of %2 have their previews.</extracomment>
        <translation>デザインをインポート中 (%1/%2)</translation>
    </message>
</context>
<context>
    <name>TagLabel</name>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on all selected files.</source>
        <translation>タグ &lt;b&gt;%1&lt;/b&gt; は、選択したすべてのファイルに設定されています。</translation>
    </message>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on some of the selected files.</source>
        <translation>タグ &lt;b&gt;%1&lt;/b&gt; は、選択したファイルの一部に設定されています。</translation>
    </message>
    <message>
        <source>Remove tag &lt;b&gt;%1&lt;/b&gt; from all selected files</source>
        <translation>選択したすべてのファイルからタグ &lt;b&gt;%1&lt;/b&gt; を削除</translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message>
        <source>- untagged files -</source>
        <extracomment>Second row of the tag list: shows the designs that have no tag.</extracomment>
        <translation>- タグなしのファイル -</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <extracomment>Context menu of a tag; %1 is the tag&apos;s name.</extracomment>
        <translation>「%1」を削除</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos;</source>
        <extracomment>Context menu of a tag; %1 is the tag&apos;s name.</extracomment>
        <translation>「%1」の名前を変更</translation>
    </message>
    <message numerus="yes">
        <source>Remove %Ln tags</source>
        <translation>
            <numerusform>%Ln 個のタグを削除</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagWidget</name>
    <message>
        <source>Add</source>
        <extracomment>Button beside the tag field: adds the tag to the selected designs (verb).</extracomment>
        <translation>追加</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select an existing tag from the drop down list or enter a new tag. The tag is added to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ドロップダウンリストから既存のタグを選択するか、新しいタグを入力してください。タグは選択したすべてのファイルに追加されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add tag to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;選択したすべてのファイルにタグを追加します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>このタグ名は使用できません。</translation>
    </message>
    <message>
        <source>add tag &apos;%1&apos;</source>
        <translation>タグ「%1」の追加</translation>
    </message>
    <message>
        <source>remove tag &apos;%1&apos;</source>
        <translation>タグ「%1」の削除</translation>
    </message>
</context>
<context>
    <name>TagsBox</name>
    <message>
        <source>Tags</source>
        <extracomment>Title of the side bar box that lists the tags (noun, plural).</extracomment>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Add tag</source>
        <extracomment>Tooltip of an icon button in the Tags box title: creates a new tag.</extracomment>
        <translation>タグを追加</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>タグを削除</translation>
    </message>
    <message>
        <source>Rename tag</source>
        <translation>タグの名前を変更</translation>
    </message>
    <message>
        <source>Remove all unused tags</source>
        <translation>使われていないタグをすべて削除</translation>
    </message>
    <message>
        <source>Show all</source>
        <extracomment>Tooltip of an icon button in the Tags box title: clears the tag filter.</extracomment>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Empty tag name not allowed!</source>
        <translation>空のタグ名は使用できません。</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>このタグ名は使用できません。</translation>
    </message>
    <message>
        <source>Tag with this name already exists!</source>
        <translation>この名前のタグは既に存在します。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>rename tag</source>
        <translation>タグの名前変更</translation>
    </message>
    <message>
        <source>Deleting the tag will also remove it from these files. Continue?</source>
        <translation>タグを削除すると、これらのファイルからもタグが外されます。続行しますか?</translation>
    </message>
    <message>
        <source>%1 to combine tags</source>
        <extracomment>Tip under the tag list; %1 is the click that adds to a selection (&quot;Ctrl-click&quot;).</extracomment>
        <translation>%1で複数のタグを組み合わせられます</translation>
    </message>
    <message>
        <source>Hide this tip</source>
        <translation>このヒントを非表示</translation>
    </message>
    <message numerus="yes">
        <source>The selected tags are attached to %Ln files and will also be removed from them.</source>
        <translation>
            <numerusform>選択したタグは %Ln 個のファイルに付いていて、それらのファイルからも削除されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln tags?</source>
        <translation>
            <numerusform>%Ln 個のタグを削除しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tag is attached to %Ln files</source>
        <translation>
            <numerusform>このタグは %Ln 個のファイルに付いています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln unused tags?</source>
        <translation>
            <numerusform>使われていない %Ln 個のタグを削除しますか?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ThreadPool</name>
    <message>
        <source>The thread pool has no free thread id left</source>
        <translation>糸プールに使用できる糸 ID が残っていません</translation>
    </message>
    <message>
        <source>Corrupt project: duplicate thread id %1 in pool</source>
        <translation>プロジェクトが破損しています: 糸プール内で糸 ID %1 が重複しています</translation>
    </message>
    <message>
        <source>Corrupt project: thread id %1 in pool is out of range</source>
        <translation>プロジェクトが破損しています: 糸プール内の糸 ID %1 が範囲外です</translation>
    </message>
</context>
<context>
    <name>TrackingAgreementDialog</name>
    <message>
        <source>Data collection</source>
        <translation>データ収集</translation>
    </message>
    <message>
        <source>Accept</source>
        <extracomment>Accepts the data-collection agreement.</extracomment>
        <translation>同意する</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Declines the data-collection agreement; data collection stays off.</extracomment>
        <translation>同意しない</translation>
    </message>
</context>
<context>
    <name>UndoRedoActions</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu entry: takes back the last change of tags, notes, favourites or folders.</extracomment>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit menu entry: makes the change taken back by Undo again.</extracomment>
        <translation>やり直し(&amp;R)</translation>
    </message>
</context>
<context>
    <name>VerificationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Submit files</source>
        <extracomment>Button: sends the listed design files to the maker, who uses them to fix the crash.</extracomment>
        <translation>ファイルを送信</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Verifying design files</source>
        <translation>デザインファイルの検証</translation>
    </message>
    <message>
        <source>QuilloryOrganizer closed unexpectedly while generating previews.
Your design files are being checked — this happens only once.</source>
        <translation>プレビューの生成中に QuilloryOrganizer が予期せず終了しました。
デザインファイルを確認しています。この確認は一度だけ行われます。</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Parvane solely for debugging and fixing QuilloryOrganizer. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our privacy policy.</source>
        <translation>送信すると、これらのデザインファイルが Parvane に送られます。ファイルは QuilloryOrganizer のデバッグと修正のためだけに使用し、その他の目的には使用しません。転送には暗号化された接続を使用し、ファイルは当社のプライバシーポリシーに従って処理されます。</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Parvane solely for debugging and fixing QuilloryOrganizer. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our &lt;a href=&quot;%1&quot;&gt;privacy policy&lt;/a&gt;.</source>
        <translation>送信すると、これらのデザインファイルが Parvane に送られます。ファイルは QuilloryOrganizer のデバッグと修正のためだけに使用し、その他の目的には使用しません。転送には暗号化された接続を使用し、ファイルは当社の&lt;a href=&quot;%1&quot;&gt;プライバシーポリシー&lt;/a&gt;に従って処理されます。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%Ln 個のデザインファイルでプレビューの生成中にクラッシュが発生したため、スキップしました。</numerusform>
        </translation>
    </message>
</context>
</TS>
