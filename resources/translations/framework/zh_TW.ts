<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>See the acknowledgements document for the full licence texts.</source>
        <translation>完整的授權條款全文請參閱致謝文件。</translation>
    </message>
    <message>
        <source>All trademarks are the property of their respective owners.</source>
        <translation>所有商標均為其各自所有人之財產。</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>技術支援：%1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>網站：%1</translation>
    </message>
    <message>
        <source>%1 contains code licensed from others.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 包含經他人授權使用的程式碼。</translation>
    </message>
    <message>
        <source>%1, under the GNU Lesser General Public License, version 3</source>
        <translation>%1，採用 GNU Lesser General Public License 第 3 版授權</translation>
    </message>
    <message>
        <source>%1, under the ICU licence</source>
        <translation>%1，採用 ICU 授權</translation>
    </message>
    <message>
        <source>%1, under the zlib licence</source>
        <translation>%1，採用 zlib 授權</translation>
    </message>
    <message>
        <source>%1, under the BSD 3-clause licence</source>
        <translation>%1，採用 3 條款 BSD 授權</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Update downloaded</source>
        <translation>更新已下載</translation>
    </message>
    <message>
        <source>The verified update has been saved as %1. Nothing has been installed.</source>
        <translation>已驗證的更新已儲存為 %1。尚未安裝任何內容。</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available.</source>
        <translation>%2 的 %1 版現已推出。</translation>
    </message>
    <message>
        <source>Release notes: %1</source>
        <translation>版本資訊：%1</translation>
    </message>
    <message>
        <source>Download: %1</source>
        <translation>下載：%1</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>有可用的更新</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Could not open</source>
        <translation>無法開啟</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it. It is here:

%1</source>
        <translation>桌面環境中沒有設定可開啟它的程式。它位於：

%1</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>正在掃描資料夾「%1」</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading update</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>ICON</source>
        <extracomment>Stand-in of the form, replaced by a picture before the dialog is shown.</extracomment>
        <translation>圖示</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>ProgressLabel</source>
        <extracomment>Stand-in of the form, replaced by the downloaded and total size before it is shown.</extracomment>
        <translation>進度</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download (verb).</extracomment>
        <translation>中止</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>正在下載 %1</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>The download address is not a web address.</source>
        <translation>下載位址不是網址。</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>無法驗證下載的檔案</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address, or &quot;our support&quot; when none is configured.</extracomment>
        <translation>請稍後再試。若仍然失敗，請聯絡 %1。</translation>
    </message>
    <message>
        <source>our support</source>
        <translation>我們的技術支援團隊</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>無法儲存更新</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>無法將更新寫入 %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>%1 當機回報程式</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>Rich text; %1 is the application&apos;s name. Keep the tags.</extracomment>
        <translation>&lt;b&gt;很抱歉，%1 發生當機！&lt;/b&gt;&lt;br&gt;&lt;br&gt;請描述當機前您所進行的操作。（選填）</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>您將傳送下列資訊：</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>您喜歡哪些地方？我們有哪些地方可以做得更好？</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>快速意見回饋</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>主題：</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>您的問題：</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <extracomment>Rich text; %1 is the knowledge base&apos;s web address. Keep the link tags.</extracomment>
        <translation>您是否已查閱我們的&lt;a href=&apos;%1&apos;&gt;知識庫&lt;/a&gt;？</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>技術支援問題</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>您希望新增或改善哪些功能？</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>這對您有多重要？</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>Choices of &quot;How important is this to you?&quot;, from least to most important.</extracomment>
        <translation>有的話更好</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>非常重要</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>不可或缺</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>功能建議</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>您原本預期會發生什麼？實際上發生了什麼？</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>要透過哪些步驟才能重現這個問題？</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>這是嚴重的錯誤</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>錯誤回報</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message (verb).</extracomment>
        <translation>傳送</translation>
    </message>
    <message>
        <source>privacy policy</source>
        <extracomment>Fills &quot;our %2&quot; in the consent note below the form; may become a link.</extracomment>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us for the purpose of answering your request. The data travels over an encrypted connection and is processed according to our %2. You can withdraw this consent at any time for the future.</source>
        <extracomment>Rich text below the feedback form. %1 is empty or a list of further data sent, each item after &quot;, &quot;; %2 is &quot;privacy policy&quot;, possibly a link. &quot;Send&quot; is the button&apos;s name.</extracomment>
        <translation>按下「傳送」即表示您同意：上方輸入的資料，包括應用程式名稱與版本以及作業系統%1，將傳送給我們並由我們儲存，用於回覆您的請求。資料透過加密連線傳輸，並依據我們的%2處理。您可隨時撤回此同意，撤回後對日後生效。</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <extracomment>Label of the e-mail field; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>您的電子郵件(&amp;E)：</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>選填：以便我們在問題修正後通知您</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>必填：我們會以電子郵件回覆</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Grey text inside the empty e-mail field.</extracomment>
        <translation>選填</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>選填：以便我們進一步詢問細節</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>請輸入有效的電子郵件地址：</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>請輸入有效的電子郵件地址，或將此欄位留空：</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>訊息傳送失敗</translation>
    </message>
    <message>
        <source>No address is configured for sending messages.</source>
        <translation>尚未設定傳送訊息用的位址。</translation>
    </message>
    <message>
        <source>Messages are sent only over an encrypted connection (https). The configured address does not use one, so nothing was sent.</source>
        <translation>訊息僅會透過加密連線（https）傳送。所設定的位址未使用加密連線，因此未傳送任何內容。</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>謝謝！您的訊息已送出。</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <translation>謝謝！您的訊息已送出。

回覆將寄至：%1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>訊息已送出</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>正在傳送意見回饋</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>正在傳送意見回饋...</translation>
    </message>
    <message>
        <source>This copy of the program has no address to send messages to: what you write here cannot be sent.</source>
        <extracomment>Shown at the top of the feedback dialog, before the user writes anything.</extracomment>
        <translation>此程式副本沒有可傳送訊息的位址：您在此處撰寫的內容無法傳送。</translation>
    </message>
</context>
<context>
    <name>FilePathDialogs</name>
    <message>
        <source>All supported files (%1)</source>
        <translation>所有支援的檔案 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>無法建立資料夾 %1：%2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>無法載入 %1：%2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>Failed to create folder %1: %2</source>
        <translation>無法建立資料夾 %1：%2</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>視窗(&amp;W)</translation>
    </message>
    <message>
        <source>Please report to &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>請回報至 &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>攔截到未處理的錯誤：&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>攔截到未處理的例外：&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>嚴重例外</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>攔截到未知類型的未處理例外。</translation>
    </message>
    <message>
        <source>Please report this to %1.</source>
        <translation>請將此問題回報給 %1。</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>新增專案(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>建立新專案</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>開啟專案(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>開啟現有專案</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>偏好設定...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>關於 %1(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>顯示應用程式的「關於」對話框</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>說明文件...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>說明文件</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>教學...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>教學</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>授權合約...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>授權合約</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>致謝...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>致謝</translation>
    </message>
    <message>
        <source>Send feedback...</source>
        <translation>傳送意見回饋...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>傳送意見回饋、功能建議與錯誤回報</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short toolbar label of &quot;Send feedback...&quot; (noun).</extracomment>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>檢查更新...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Menu entry: ends the program (verb). The status tip&apos;s %1 is the application&apos;s name.</extracomment>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>結束 %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近開啟的檔案</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>untitled document</source>
        <extracomment>Window menu entry of a window whose document has no file name yet.</extracomment>
        <translation>未命名文件</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Opening tutorials failed</source>
        <translation>無法開啟教學</translation>
    </message>
    <message>
        <source>No address is configured for the tutorials.</source>
        <translation>尚未設定教學的網址。</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>位元名稱</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button under a column of bits: sets every bit.</extracomment>
        <translation>全選</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button under a column of bits: clears every bit.</extracomment>
        <translation>全不選</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button under a column of bits: inverts every bit (short for &quot;Invert&quot;).</extracomment>
        <translation>反選</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <extracomment>Caption of the row with each column&apos;s value as a hexadecimal number.</extracomment>
        <translation>值（十六進位）</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>值不得為空</translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>開啟檔案選擇器</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>值必須為浮點數</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>所有已知類型 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>開啟檔案選擇器</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert to framework</source>
        <translation>轉換為框架</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;轉換為框架：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Grey text inside the empty field that filters the list of frameworks.</extracomment>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>將專案設定更新為建議值</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>建立您自己的資料格式...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a section in the list of frameworks.</extracomment>
        <translation>熱門</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a section in the list of frameworks: every framework.</extracomment>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation>在此專案中忽略</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>一律忽略</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>稍後提醒我</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再顯示</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>不是有效的十六進位值。允許的字元為 0-9 a-f。</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the required number of characters, %2 the number typed.</extracomment>
        <translation>值必須由 %1 個十六進位字元組成（目前：%2）</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of characters, %2 the number typed.</extracomment>
        <translation>最小長度：%1 個十六進位字元（目前：%2）</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the greatest number of characters, %2 the number typed.</extracomment>
        <translation>最大長度：%1 個十六進位字元（目前：%2）</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>值必須為整數</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s title before the dialog is shown.</extracomment>
        <translation>對話框</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s message before the dialog is shown.</extracomment>
        <translation>發生了下列狀況：</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>儲存專案(&amp;S)</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>將專案儲存到磁碟</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存新檔(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>以新名稱儲存專案</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu entry: closes the project&apos;s window (verb).</extracomment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>關閉專案</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>文件已修改。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否要儲存您的變更？</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近開啟的檔案</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
</context>
<context>
    <name>GPointEditWidget</name>
    <message>
        <source>x:</source>
        <extracomment>Label of the horizontal coordinate.</extracomment>
        <translation>x：</translation>
    </message>
    <message>
        <source>y:</source>
        <extracomment>Label of the vertical coordinate.</extracomment>
        <translation>y：</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>類型為「%1」的預設集合不存在</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>開啟檔案選擇器</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>尺寸必須為正整數</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>值必須為正整數</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>在此檔案中忽略</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>一律忽略</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta could not be decompressed</source>
        <translation>無法解壓縮位元組增量資料</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>屬性「%1」已存在於預設「%2」中</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>預設「%2」中不存在屬性「%1」</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>多個值</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>未知的預設類型「%1」</translation>
    </message>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>無法從 XML 讀取清單「%1」！
（%2）</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>未知的清單元素「%1」</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>無效的整數「%1」</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>無效的無號整數「%1」</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>無效的數字「%1」</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>整數清單中的整數「%1」無效</translation>
    </message>
</context>
<context>
    <name>PropertyPointFEdit</name>
    <message>
        <source>x:</source>
        <extracomment>Label of the horizontal coordinate.</extracomment>
        <translation>x：</translation>
    </message>
    <message>
        <source>y:</source>
        <extracomment>Label of the vertical coordinate.</extracomment>
        <translation>y：</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <translation>在「%2」中找不到屬性預設「%1」</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>無法將未命名的屬性預設加入集合「%1」</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>屬性預設「%1」已存在於「%2」中</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>參照屬性不可設為 NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>無法將類型「%1」指派給類型為「%2」的參照屬性</translation>
    </message>
</context>
<context>
    <name>PropertyStructFactory</name>
    <message>
        <source>PropertyStruct may not contain a preset property</source>
        <translation>PropertyStruct 不可包含預設屬性</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>捷徑</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>類型為「%1」的預設集合已存在</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>元素巢狀超過 %1 層</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: no serializer for its bytes</source>
        <translation>無法儲存屬性「%1」：沒有可處理其位元組資料的序列化程式</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its list holds the negative number %2</source>
        <translation>無法儲存屬性「%1」：其清單含有負數 %2</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>清單中索引 %1 的元素（預期項目標籤「%2」）類型錯誤</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>無法將屬性加入清單（預期項目標籤「%1」）：類型錯誤</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>要求了未定義的屬性「%1」</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>要求的屬性「%1」類型錯誤</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>屬性「%1」已存在於結構「%2」中</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>重複的鍵「%1」</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>格式錯誤的數字「%1」</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>格式錯誤的布林值「%1」</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>未知的預設類型「%1」</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>整數清單中有負數 ID「%1」</translation>
    </message>
    <message>
        <source>cannot create a list item of type &apos;%1&apos;</source>
        <translation>無法建立類型為「%1」的清單項目</translation>
    </message>
    <message>
        <source>project file error: the text is %1 bytes long; texts of 2 GiB or more cannot be read</source>
        <translation>專案檔錯誤：文字長度為 %1 位元組；無法讀取 2 GiB 以上的文字</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>標頭欄位「%1」為空白</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>標頭欄位「%1」不是數字</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>標頭欄位「%1」超出範圍</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>標頭欄位「%1」至少須為 1</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>專案檔錯誤：%1（位於 %2）</translation>
    </message>
    <message>
        <source>the root of a text property file must be a struct</source>
        <translation>文字屬性檔的根必須是結構</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its value %2 is not a finite number</source>
        <translation>無法儲存屬性「%1」：其值 %2 不是有限數值</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>屬性編輯器：多重選取中的類型衝突</translation>
    </message>
    <message>
        <source>a single value</source>
        <translation>單一值</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>物件</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>旗標</translation>
    </message>
    <message>
        <source>unexpected end of file inside an object</source>
        <translation>物件內部意外到達檔案結尾</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <extracomment>%1 and %2 are kinds of entries: &quot;an object&quot;, &quot;a list&quot;, &quot;a single value&quot; or &quot;a flag&quot;.</extracomment>
        <translation>應為%1，實際為%2</translation>
    </message>
    <message>
        <source>expected a name</source>
        <translation>應為名稱</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>應為值</translation>
    </message>
    <message>
        <source>unterminated quoted string</source>
        <translation>引號字串未結束</translation>
    </message>
    <message>
        <source>unknown escape sequence</source>
        <translation>未知的跳脫序列</translation>
    </message>
    <message>
        <source>the header has not been read</source>
        <translation>尚未讀取標頭</translation>
    </message>
    <message>
        <source>unexpected end of file inside a list</source>
        <translation>清單內部意外到達檔案結尾</translation>
    </message>
    <message>
        <source>unexpected content after the root object</source>
        <translation>根物件之後有非預期的內容</translation>
    </message>
    <message>
        <source>maximum nesting depth exceeded</source>
        <translation>超過最大巢狀深度</translation>
    </message>
    <message>
        <source>unbalanced or truncated braces</source>
        <translation>括號不對稱或遭截斷</translation>
    </message>
    <message>
        <source>malformed header: signature token must be &apos;!ptf-&lt;format&gt;&apos;</source>
        <translation>標頭格式錯誤：簽章必須為「!ptf-&lt;format&gt;」</translation>
    </message>
    <message>
        <source>file uses a newer, unknown text format</source>
        <translation>檔案使用較新的未知文字格式</translation>
    </message>
    <message>
        <source>malformed header metadata (expected key=value)</source>
        <translation>標頭中繼資料格式錯誤（應為鍵=值）</translation>
    </message>
    <message>
        <source>header is missing the schema field</source>
        <translation>標頭缺少「schema」欄位</translation>
    </message>
</context>
<context>
    <name>RedirectGuard</name>
    <message>
        <source>The server redirected the request too often.</source>
        <translation>伺服器重新導向要求的次數過多。</translation>
    </message>
    <message>
        <source>The server redirected the request to an address that is not allowed.</source>
        <translation>伺服器將要求重新導向至不允許的位址。</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>檢查更新失敗</translation>
    </message>
    <message>
        <source>No address is configured for the update check.</source>
        <translation>尚未設定檢查更新用的位址。</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>無法讀取 appcast 更新來源。（不是 XML）</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>無法讀取 appcast 更新來源。（不是 RSS）</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>無法讀取 appcast 更新來源。（找不到 channel 元素）</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>沒有可用的新更新</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>%1 目前沒有可用的新更新</translation>
    </message>
</context>
<context>
    <name>WebServiceEntries</name>
    <message>
        <source>Not available: no web address is configured for this copy of the program.</source>
        <extracomment>Tooltip and status tip of a disabled Help menu entry (tutorials, feedback, update check, documentation) in a copy of the program that has no web address for it.</extracomment>
        <translation>無法使用：此程式副本未設定網址。</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>縮放：</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>縮放 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>縮放至符合檢視</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>自動縮放</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading of the zoom keys in the zoom tooltip (noun).</extracomment>
        <translation>縮放</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl +&quot;: zooms in.</extracomment>
        <translation>放大</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl -&quot;: zooms out.</extracomment>
        <translation>縮小</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl 0&quot;: zooms so that the whole design fits the view.</extracomment>
        <translation>符合檢視</translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>Zoom tooltip: turning the mouse wheel, after &quot;Alt+&quot;.</extracomment>
        <translation>滾輪</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom tooltip, beside &quot;Alt+Scroll&quot;: zooms smoothly rather than in steps.</extracomment>
        <translation>連續縮放</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading of the keys that move the view in the zoom tooltip (noun).</extracomment>
        <translation>平移</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>Zoom tooltip: the space bar, held while dragging.</extracomment>
        <translation>空白鍵</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Zoom tooltip: dragging with the mouse, after &quot;Space +&quot;.</extracomment>
        <translation>拖曳</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom tooltip, beside &quot;Space + Drag&quot;: moves the view.</extracomment>
        <translation>平移檢視</translation>
    </message>
</context>
</TS>
