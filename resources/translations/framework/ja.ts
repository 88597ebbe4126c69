<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>See the acknowledgements document for the full licence texts.</source>
        <translation>ライセンスの全文については、謝辞のドキュメントをご覧ください。</translation>
    </message>
    <message>
        <source>All trademarks are the property of their respective owners.</source>
        <translation>記載されている商標はすべて、それぞれの所有者に帰属します。</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>サポート: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Web: %1</translation>
    </message>
    <message>
        <source>%1 contains code licensed from others.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 には、他者からライセンスを受けたコードが含まれています。</translation>
    </message>
    <message>
        <source>%1, under the GNU Lesser General Public License, version 3</source>
        <translation>%1 (GNU Lesser General Public License バージョン 3 に基づく)</translation>
    </message>
    <message>
        <source>%1, under the ICU licence</source>
        <translation>%1 (ICU ライセンスに基づく)</translation>
    </message>
    <message>
        <source>%1, under the zlib licence</source>
        <translation>%1 (zlib ライセンスに基づく)</translation>
    </message>
    <message>
        <source>%1, under the BSD 3-clause licence</source>
        <translation>%1 (3 条項 BSD ライセンスに基づく)</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Update downloaded</source>
        <translation>アップデートをダウンロードしました</translation>
    </message>
    <message>
        <source>The verified update has been saved as %1. Nothing has been installed.</source>
        <translation>検証済みのアップデートを %1 として保存しました。インストールは行われていません。</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available.</source>
        <translation>%2 のバージョン %1 が利用可能です。</translation>
    </message>
    <message>
        <source>Release notes: %1</source>
        <translation>リリースノート: %1</translation>
    </message>
    <message>
        <source>Download: %1</source>
        <translation>ダウンロード: %1</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>アップデートがあります</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Could not open</source>
        <translation>開けませんでした</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it. It is here:

%1</source>
        <translation>このファイルを開くためのプログラムがデスクトップに設定されていません。ファイルの場所:

%1</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>フォルダー「%1」をスキャン中</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading update</source>
        <translation>アップデートをダウンロード中</translation>
    </message>
    <message>
        <source>ICON</source>
        <extracomment>Stand-in of the form, replaced by a picture before the dialog is shown.</extracomment>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>ProgressLabel</source>
        <extracomment>Stand-in of the form, replaced by the downloaded and total size before it is shown.</extracomment>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download (verb).</extracomment>
        <translation>中止</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>%1 をダウンロード中</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>The download address is not a web address.</source>
        <translation>ダウンロード先のアドレスが Web アドレスではありません。</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>ダウンロードを検証できませんでした</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address, or &quot;our support&quot; when none is configured.</extracomment>
        <translation>しばらくしてからもう一度お試しください。それでも失敗する場合は、%1までお問い合わせください。</translation>
    </message>
    <message>
        <source>our support</source>
        <translation>サポート窓口</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>アップデートを保存できませんでした</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>アップデートを %1 に書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>%1 クラッシュレポーター</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>Rich text; %1 is the application&apos;s name. Keep the tags.</extracomment>
        <translation>&lt;b&gt;申し訳ありません。%1 がクラッシュしました。&lt;/b&gt;&lt;br&gt;&lt;br&gt;クラッシュの直前に行っていた操作をお書きください (任意)。</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>次の情報を送信します:</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>気に入っている点や、改善できる点をお聞かせください。</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>簡単なフィードバック</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>件名:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>ご質問:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <extracomment>Rich text; %1 is the knowledge base&apos;s web address. Keep the link tags.</extracomment>
        <translation>&lt;a href=&apos;%1&apos;&gt;ナレッジベース&lt;/a&gt;はご確認いただけましたか?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>サポートへの質問</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>追加または改善してほしい機能は何ですか?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>この機能はどのくらい重要ですか?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>Choices of &quot;How important is this to you?&quot;, from least to most important.</extracomment>
        <translation>あれば便利</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>とても重要</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>ないと使えない</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>機能のリクエスト</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>どのような動作を期待していましたか? 実際にはどうなりましたか?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>どのような手順でこの問題を再現できますか?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>これは重大なバグです</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>バグ報告</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message (verb).</extracomment>
        <translation>送信</translation>
    </message>
    <message>
        <source>privacy policy</source>
        <extracomment>Fills &quot;our %2&quot; in the consent note below the form; may become a link.</extracomment>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us for the purpose of answering your request. The data travels over an encrypted connection and is processed according to our %2. You can withdraw this consent at any time for the future.</source>
        <extracomment>Rich text below the feedback form. %1 is empty or a list of further data sent, each item after &quot;, &quot;; %2 is &quot;privacy policy&quot;, possibly a link. &quot;Send&quot; is the button&apos;s name.</extracomment>
        <translation>「送信」をクリックすると、上記で入力したデータ (アプリケーション名とバージョン、オペレーティングシステム%1を含みます) が、お問い合わせへの回答のために当社に送信され、保存されることに同意したものとみなされます。データは暗号化された接続で送信され、当社の%2に従って処理されます。この同意は、今後に向けていつでも撤回できます。</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <extracomment>Label of the e-mail field; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>メールアドレス(&amp;E):</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>任意: 修正されたらお知らせします</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>必須: 回答はメールでお送りします</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Grey text inside the empty e-mail field.</extracomment>
        <translation>任意</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>任意: 追加でおたずねするために使用します</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>有効なメールアドレスを入力してください:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>有効なメールアドレスを入力するか、空欄のままにしてください:</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>メッセージを送信できませんでした</translation>
    </message>
    <message>
        <source>No address is configured for sending messages.</source>
        <translation>メッセージの送信先アドレスが設定されていません。</translation>
    </message>
    <message>
        <source>Messages are sent only over an encrypted connection (https). The configured address does not use one, so nothing was sent.</source>
        <translation>メッセージは暗号化された接続 (https) でのみ送信されます。設定されているアドレスは暗号化された接続を使用していないため、何も送信されませんでした。</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>ありがとうございます。メッセージを送信しました。</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <translation>ありがとうございます。メッセージを送信しました。

返信先: %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>メッセージを送信しました</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>フィードバックの送信</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>フィードバックを送信中...</translation>
    </message>
    <message>
        <source>This copy of the program has no address to send messages to: what you write here cannot be sent.</source>
        <extracomment>Shown at the top of the feedback dialog, before the user writes anything.</extracomment>
        <translation>このプログラムにはメッセージの送信先アドレスが設定されていないため、ここに書いた内容は送信できません。</translation>
    </message>
</context>
<context>
    <name>FilePathDialogs</name>
    <message>
        <source>All supported files (%1)</source>
        <translation>対応しているすべてのファイル (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>%1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>%1 を読み取れませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to create folder %1: %2</source>
        <translation>フォルダー %1 を作成できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>Please report to &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt; までご報告ください</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>未処理のエラーが発生しました:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>未処理の例外が発生しました:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>重大な例外</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>不明な種類の未処理の例外が発生しました。</translation>
    </message>
    <message>
        <source>Please report this to %1.</source>
        <translation>%1 までご報告ください。</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>新規プロジェクト(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>新しいプロジェクトを作成します</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>プロジェクトを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>既存のプロジェクトを開きます</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>環境設定...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>%1 について(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>アプリケーションのバージョン情報を表示します</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>ドキュメント...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>チュートリアル...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>使用許諾契約...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>謝辞...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>謝辞</translation>
    </message>
    <message>
        <source>Send feedback...</source>
        <translation>フィードバックを送信...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>フィードバック、機能のリクエスト、バグ報告を送信します</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short toolbar label of &quot;Send feedback...&quot; (noun).</extracomment>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>アップデートを確認...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認します</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Menu entry: ends the program (verb). The status tip&apos;s %1 is the application&apos;s name.</extracomment>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 を終了します</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近使ったファイルを開く</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>untitled document</source>
        <extracomment>Window menu entry of a window whose document has no file name yet.</extracomment>
        <translation>無題のドキュメント</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Opening tutorials failed</source>
        <translation>チュートリアルを開けませんでした</translation>
    </message>
    <message>
        <source>No address is configured for the tutorials.</source>
        <translation>チュートリアルのアドレスが設定されていません。</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>ビットの名前</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button under a column of bits: sets every bit.</extracomment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button under a column of bits: clears every bit.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button under a column of bits: inverts every bit (short for &quot;Invert&quot;).</extracomment>
        <translation>反転</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <extracomment>Caption of the row with each column&apos;s value as a hexadecimal number.</extracomment>
        <translation>値 (16 進)</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>値を空にすることはできません</translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>ファイル選択ダイアログを開く</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>値には浮動小数点数を指定してください</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>すべての既知の種類 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>ファイル選択ダイアログを開く</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert to framework</source>
        <translation>フレームワークに変換</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;フレームワークに変換:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Grey text inside the empty field that filters the list of frameworks.</extracomment>
        <translation>検索</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>プロジェクト設定を推奨値に更新する</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>独自のデータ形式を作成...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a section in the list of frameworks.</extracomment>
        <translation>よく使われるもの</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>汎用</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a section in the list of frameworks: every framework.</extracomment>
        <translation>すべて</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation>このプロジェクトでは無視</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>常に無視</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>有効な 16 進数の値ではありません。使用できる文字は 0-9 と a-f です。</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the required number of characters, %2 the number typed.</extracomment>
        <translation>値は %1 文字の 16 進数で指定してください (現在: %2 文字)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of characters, %2 the number typed.</extracomment>
        <translation>最小の長さ: 16 進数 %1 文字 (現在: %2 文字)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the greatest number of characters, %2 the number typed.</extracomment>
        <translation>最大の長さ: 16 進数 %1 文字 (現在: %2 文字)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>値には整数を指定してください</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s title before the dialog is shown.</extracomment>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s message before the dialog is shown.</extracomment>
        <translation>問題が発生しました:</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>プロジェクトを保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>プロジェクトをディスクに保存します</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>プロジェクトを別の名前で保存します</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu entry: closes the project&apos;s window (verb).</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>プロジェクトを閉じます</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>プロジェクトの保存</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>ドキュメントは変更されています。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更内容を保存しますか?</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近使ったファイルを開く</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
</context>
<context>
    <name>GPointEditWidget</name>
    <message>
        <source>x:</source>
        <extracomment>Label of the horizontal coordinate.</extracomment>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <extracomment>Label of the vertical coordinate.</extracomment>
        <translation>y:</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>種類「%1」のプリセットコレクションは存在しません</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>ファイル選択ダイアログを開く</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>サイズには正の整数を指定してください</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>値には正の整数を指定してください</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>このファイルでは無視</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>常に無視</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta could not be decompressed</source>
        <translation>バイト差分を展開できませんでした</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>プロパティ「%1」はプリセット「%2」に既に存在します</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>プロパティ「%1」はプリセット「%2」に存在しません</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>複数の値</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>不明なプリセットの種類「%1」</translation>
    </message>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>XML からリスト「%1」を読み取れませんでした。
(%2)</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>不明なリスト要素「%1」</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>無効な整数「%1」</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>無効な符号なし整数「%1」</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>無効な数値「%1」</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>整数リスト内の無効な整数「%1」</translation>
    </message>
</context>
<context>
    <name>PropertyPointFEdit</name>
    <message>
        <source>x:</source>
        <extracomment>Label of the horizontal coordinate.</extracomment>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <extracomment>Label of the vertical coordinate.</extracomment>
        <translation>y:</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <translation>プロパティプリセット「%1」が「%2」に見つかりません</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>名前のないプロパティプリセットはコレクション「%1」に追加できません</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>プロパティプリセット「%1」は「%2」に既に存在します</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>参照プロパティに NULL を設定することはできません</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>型「%1」を型「%2」の参照プロパティに割り当てることはできません</translation>
    </message>
</context>
<context>
    <name>PropertyStructFactory</name>
    <message>
        <source>PropertyStruct may not contain a preset property</source>
        <translation>PropertyStruct にプリセットプロパティを含めることはできません</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>種類「%1」のプリセットコレクションは既に存在します</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>要素の入れ子が %1 階層を超えています</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: no serializer for its bytes</source>
        <translation>プロパティ「%1」を保存できません: バイト列のシリアライザーがありません</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its list holds the negative number %2</source>
        <translation>プロパティ「%1」を保存できません: リストに負の数 %2 が含まれています</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>リスト (想定される項目タグ「%2」) のインデックス %1 の要素の型が違います</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>リストにプロパティを追加できません (想定される項目タグ「%1」): 型が違います</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>未定義のプロパティ「%1」が要求されました</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>要求されたプロパティ「%1」の型が違います</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>プロパティ「%1」は構造体「%2」に既に存在します</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>キー「%1」が重複しています</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>数値「%1」の形式が正しくありません</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>真偽値「%1」の形式が正しくありません</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>不明なプリセットの種類「%1」</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>整数リスト内に負の ID「%1」があります</translation>
    </message>
    <message>
        <source>cannot create a list item of type &apos;%1&apos;</source>
        <translation>型「%1」のリスト項目を作成できません</translation>
    </message>
    <message>
        <source>project file error: the text is %1 bytes long; texts of 2 GiB or more cannot be read</source>
        <translation>プロジェクトファイルのエラー: テキストの長さが %1 バイトあります。2 GiB 以上のテキストは読み込めません</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>ヘッダーフィールド「%1」が空です</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>ヘッダーフィールド「%1」が数値ではありません</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>ヘッダーフィールド「%1」が範囲外です</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>ヘッダーフィールド「%1」は 1 以上でなければなりません</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>プロジェクトファイルのエラー: %1 (位置: %2)</translation>
    </message>
    <message>
        <source>the root of a text property file must be a struct</source>
        <translation>テキストプロパティファイルのルートは構造体でなければなりません</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its value %2 is not a finite number</source>
        <translation>プロパティ「%1」を保存できません: 値 %2 は有限の数値ではありません</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>プロパティエディター: 複数選択で型が競合しています</translation>
    </message>
    <message>
        <source>a single value</source>
        <translation>単一の値</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>フラグ</translation>
    </message>
    <message>
        <source>unexpected end of file inside an object</source>
        <translation>オブジェクトの途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <extracomment>%1 and %2 are kinds of entries: &quot;an object&quot;, &quot;a list&quot;, &quot;a single value&quot; or &quot;a flag&quot;.</extracomment>
        <translation>%1が必要ですが、%2がありました</translation>
    </message>
    <message>
        <source>expected a name</source>
        <translation>名前が必要です</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>値が必要です</translation>
    </message>
    <message>
        <source>unterminated quoted string</source>
        <translation>引用符で囲まれた文字列が閉じられていません</translation>
    </message>
    <message>
        <source>unknown escape sequence</source>
        <translation>不明なエスケープシーケンスです</translation>
    </message>
    <message>
        <source>the header has not been read</source>
        <translation>ヘッダーがまだ読み込まれていません</translation>
    </message>
    <message>
        <source>unexpected end of file inside a list</source>
        <translation>リストの途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>unexpected content after the root object</source>
        <translation>ルートオブジェクトの後に予期しない内容があります</translation>
    </message>
    <message>
        <source>maximum nesting depth exceeded</source>
        <translation>入れ子の深さが上限を超えています</translation>
    </message>
    <message>
        <source>unbalanced or truncated braces</source>
        <translation>括弧の対応が取れていないか、途中で切れています</translation>
    </message>
    <message>
        <source>malformed header: signature token must be &apos;!ptf-&lt;format&gt;&apos;</source>
        <translation>ヘッダーの形式が正しくありません: 署名は「!ptf-&lt;format&gt;」である必要があります</translation>
    </message>
    <message>
        <source>file uses a newer, unknown text format</source>
        <translation>このファイルは新しい未知のテキスト形式を使用しています</translation>
    </message>
    <message>
        <source>malformed header metadata (expected key=value)</source>
        <translation>ヘッダーのメタデータの形式が正しくありません (キー=値が必要です)</translation>
    </message>
    <message>
        <source>header is missing the schema field</source>
        <translation>ヘッダーに「schema」フィールドがありません</translation>
    </message>
</context>
<context>
    <name>RedirectGuard</name>
    <message>
        <source>The server redirected the request too often.</source>
        <translation>サーバーのリダイレクト回数が多すぎます。</translation>
    </message>
    <message>
        <source>The server redirected the request to an address that is not allowed.</source>
        <translation>サーバーが許可されていないアドレスにリダイレクトしました。</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>アップデートの確認に失敗しました</translation>
    </message>
    <message>
        <source>No address is configured for the update check.</source>
        <translation>アップデートの確認先アドレスが設定されていません。</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>アップデートフィードを読み取れません。(XML ではありません)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>アップデートフィードを読み取れません。(RSS ではありません)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>アップデートフィードを読み取れません。(チャンネルが見つかりません)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>新しいアップデートはありません</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>%1 の新しいアップデートはありません</translation>
    </message>
</context>
<context>
    <name>WebServiceEntries</name>
    <message>
        <source>Not available: no web address is configured for this copy of the program.</source>
        <extracomment>Tooltip and status tip of a disabled Help menu entry (tutorials, feedback, update check, documentation) in a copy of the program that has no web address for it.</extracomment>
        <translation>このプログラムには Web アドレスが設定されていないため、利用できません。</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>ズーム:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>等倍 (1:1)</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>全体を表示</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>自動ズーム</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading of the zoom keys in the zoom tooltip (noun).</extracomment>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl +&quot;: zooms in.</extracomment>
        <translation>拡大</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl -&quot;: zooms out.</extracomment>
        <translation>縮小</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl 0&quot;: zooms so that the whole design fits the view.</extracomment>
        <translation>全体を表示</translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>Zoom tooltip: turning the mouse wheel, after &quot;Alt+&quot;.</extracomment>
        <translation>ホイール</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom tooltip, beside &quot;Alt+Scroll&quot;: zooms smoothly rather than in steps.</extracomment>
        <translation>連続</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading of the keys that move the view in the zoom tooltip (noun).</extracomment>
        <translation>表示の移動</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>Zoom tooltip: the space bar, held while dragging.</extracomment>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Zoom tooltip: dragging with the mouse, after &quot;Space +&quot;.</extracomment>
        <translation>ドラッグ</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom tooltip, beside &quot;Space + Drag&quot;: moves the view.</extracomment>
        <translation>表示を移動</translation>
    </message>
</context>
</TS>
