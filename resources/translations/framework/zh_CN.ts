<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>See the acknowledgements document for the full licence texts.</source>
        <translation>完整的许可证文本请参阅致谢文档。</translation>
    </message>
    <message>
        <source>All trademarks are the property of their respective owners.</source>
        <translation>所有商标均为其各自所有者的财产。</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>技术支持：%1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>网站：%1</translation>
    </message>
    <message>
        <source>%1 contains code licensed from others.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 包含经他人授权使用的代码。</translation>
    </message>
    <message>
        <source>%1, under the GNU Lesser General Public License, version 3</source>
        <translation>%1，采用 GNU Lesser General Public License 第 3 版许可</translation>
    </message>
    <message>
        <source>%1, under the ICU licence</source>
        <translation>%1，采用 ICU 许可</translation>
    </message>
    <message>
        <source>%1, under the zlib licence</source>
        <translation>%1，采用 zlib 许可</translation>
    </message>
    <message>
        <source>%1, under the BSD 3-clause licence</source>
        <translation>%1，采用 3 条款 BSD 许可</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Update downloaded</source>
        <translation>更新已下载</translation>
    </message>
    <message>
        <source>The verified update has been saved as %1. Nothing has been installed.</source>
        <translation>已验证的更新已保存为 %1。尚未安装任何内容。</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available.</source>
        <translation>%2 的 %1 版本现已可用。</translation>
    </message>
    <message>
        <source>Release notes: %1</source>
        <translation>发行说明：%1</translation>
    </message>
    <message>
        <source>Download: %1</source>
        <translation>下载：%1</translation>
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
        <translation>无法打开</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it. It is here:

%1</source>
        <translation>桌面环境中没有设置可打开它的程序。它位于：

%1</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>正在扫描文件夹“%1”</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading update</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>ICON</source>
        <extracomment>Stand-in of the form, replaced by a picture before the dialog is shown.</extracomment>
        <translation>图标</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>ProgressLabel</source>
        <extracomment>Stand-in of the form, replaced by the downloaded and total size before it is shown.</extracomment>
        <translation>进度</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download (verb).</extracomment>
        <translation>中止</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>正在下载 %1</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>The download address is not a web address.</source>
        <translation>下载地址不是网址。</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>无法验证下载的文件</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address, or &quot;our support&quot; when none is configured.</extracomment>
        <translation>请稍后重试。如果仍然失败，请联系 %1。</translation>
    </message>
    <message>
        <source>our support</source>
        <translation>我们的技术支持</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>无法保存更新</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>无法将更新写入 %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>%1 崩溃报告程序</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>Rich text; %1 is the application&apos;s name. Keep the tags.</extracomment>
        <translation>&lt;b&gt;很抱歉，%1 崩溃了！&lt;/b&gt;&lt;br&gt;&lt;br&gt;请描述崩溃前您进行的操作。（可选）</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>您将发送以下信息：</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>您喜欢哪些方面？我们还有哪些可以改进的地方？</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>快速反馈</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>主题：</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>您的问题：</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <extracomment>Rich text; %1 is the knowledge base&apos;s web address. Keep the link tags.</extracomment>
        <translation>您查阅过我们的&lt;a href=&apos;%1&apos;&gt;知识库&lt;/a&gt;吗？</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>技术支持问题</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>您希望添加或改进哪些功能？</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>这对您有多重要？</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>Choices of &quot;How important is this to you?&quot;, from least to most important.</extracomment>
        <translation>有则更好</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>非常重要</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>必不可少</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>功能请求</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>您原本预期会发生什么？实际发生了什么？</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>通过哪些步骤可以重现此问题？</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>这是一个严重错误</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>错误报告</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message (verb).</extracomment>
        <translation>发送</translation>
    </message>
    <message>
        <source>privacy policy</source>
        <extracomment>Fills &quot;our %2&quot; in the consent note below the form; may become a link.</extracomment>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us for the purpose of answering your request. The data travels over an encrypted connection and is processed according to our %2. You can withdraw this consent at any time for the future.</source>
        <extracomment>Rich text below the feedback form. %1 is empty or a list of further data sent, each item after &quot;, &quot;; %2 is &quot;privacy policy&quot;, possibly a link. &quot;Send&quot; is the button&apos;s name.</extracomment>
        <translation>点击“发送”即表示您同意：上方填写的数据，包括应用程序名称和版本以及操作系统%1，将发送给我们并由我们存储，用于答复您的请求。数据通过加密连接传输，并依据我们的%2进行处理。您可以随时撤回此同意，撤回对今后生效。</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <extracomment>Label of the e-mail field; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>您的电子邮件(&amp;E)：</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>可选：以便我们在问题修复后通知您</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>必填：我们将通过电子邮件答复</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Grey text inside the empty e-mail field.</extracomment>
        <translation>可选</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>可选：以便我们进一步询问详情</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>请输入有效的电子邮件地址：</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>请输入有效的电子邮件地址，或将此栏留空：</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>消息发送失败</translation>
    </message>
    <message>
        <source>No address is configured for sending messages.</source>
        <translation>未配置用于发送消息的地址。</translation>
    </message>
    <message>
        <source>Messages are sent only over an encrypted connection (https). The configured address does not use one, so nothing was sent.</source>
        <translation>消息只能通过加密连接（https）发送。所配置的地址未使用加密连接，因此未发送任何内容。</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>谢谢！您的消息已发送。</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <translation>谢谢！您的消息已发送。

回复将发送至：%1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>消息已发送</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>正在发送反馈</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>正在发送反馈...</translation>
    </message>
    <message>
        <source>This copy of the program has no address to send messages to: what you write here cannot be sent.</source>
        <extracomment>Shown at the top of the feedback dialog, before the user writes anything.</extracomment>
        <translation>此程序副本没有可发送消息的地址：您在此处写的内容无法发送。</translation>
    </message>
</context>
<context>
    <name>FilePathDialogs</name>
    <message>
        <source>All supported files (%1)</source>
        <translation>所有支持的文件 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>无法加载 %1：%2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Failed to create folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>Please report to &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>请向 &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt; 报告</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>捕获到未处理的错误：&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>捕获到未处理的异常：&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>严重异常</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>捕获到未知类型的未处理异常。</translation>
    </message>
    <message>
        <source>Please report this to %1.</source>
        <translation>请将此问题报告给 %1。</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>新建项目(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>创建新项目</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>打开项目(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>打开现有项目</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>偏好设置...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>关于 %1(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>显示应用程序的“关于”对话框</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>文档...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>教程...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>许可协议...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>致谢...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Send feedback...</source>
        <translation>发送反馈...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>发送反馈、功能请求和错误报告</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short toolbar label of &quot;Send feedback...&quot; (noun).</extracomment>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Menu entry: ends the program (verb). The status tip&apos;s %1 is the application&apos;s name.</extracomment>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>退出 %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近打开的文件</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>untitled document</source>
        <extracomment>Window menu entry of a window whose document has no file name yet.</extracomment>
        <translation>未命名文档</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Opening tutorials failed</source>
        <translation>无法打开教程</translation>
    </message>
    <message>
        <source>No address is configured for the tutorials.</source>
        <translation>未配置教程的地址。</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>位名称</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button under a column of bits: sets every bit.</extracomment>
        <translation>全选</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button under a column of bits: clears every bit.</extracomment>
        <translation>全不选</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button under a column of bits: inverts every bit (short for &quot;Invert&quot;).</extracomment>
        <translation>反选</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <extracomment>Caption of the row with each column&apos;s value as a hexadecimal number.</extracomment>
        <translation>值（十六进制）</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>值不能为空</translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>打开文件选择器</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>值必须为浮点数</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>所有已知类型 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>打开文件选择器</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert to framework</source>
        <translation>转换为框架</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;转换为框架：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Grey text inside the empty field that filters the list of frameworks.</extracomment>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>将项目设置更新为推荐值</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>创建您自己的数据格式...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a section in the list of frameworks.</extracomment>
        <translation>热门</translation>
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
        <translation>在此项目中忽略</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>始终忽略</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>稍后提醒我</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>不是有效的十六进制值。允许的字符为 0-9 a-f。</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the required number of characters, %2 the number typed.</extracomment>
        <translation>值必须由 %1 个十六进制字符组成（当前：%2）</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of characters, %2 the number typed.</extracomment>
        <translation>最小长度：%1 个十六进制字符（当前：%2）</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the greatest number of characters, %2 the number typed.</extracomment>
        <translation>最大长度：%1 个十六进制字符（当前：%2）</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>值必须为整数</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s title before the dialog is shown.</extracomment>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s message before the dialog is shown.</extracomment>
        <translation>发生了以下情况：</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>保存项目(&amp;S)</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>将项目保存到磁盘</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>以新名称保存项目</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu entry: closes the project&apos;s window (verb).</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>关闭项目</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>文档已被修改。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存您的更改？</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近打开的文件</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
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
        <translation>类型为“%1”的预设集合不存在</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>打开文件选择器</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>尺寸必须为正整数</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>值必须为正整数</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>在此文件中忽略</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>始终忽略</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta could not be decompressed</source>
        <translation>无法解压缩字节增量数据</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>属性“%1”已存在于预设“%2”中</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>预设“%2”中不存在属性“%1”</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>多个值</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>未知的预设类型“%1”</translation>
    </message>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>无法从 XML 读取列表“%1”！
（%2）</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>未知的列表元素“%1”</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>无效的整数“%1”</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>无效的无符号整数“%1”</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>无效的数字“%1”</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>整数列表中的整数“%1”无效</translation>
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
        <translation>在“%2”中找不到属性预设“%1”</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>无法将未命名的属性预设添加到集合“%1”</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>属性预设“%1”已存在于“%2”中</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>引用属性不能设置为 NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>无法将类型“%1”赋给类型为“%2”的引用属性</translation>
    </message>
</context>
<context>
    <name>PropertyStructFactory</name>
    <message>
        <source>PropertyStruct may not contain a preset property</source>
        <translation>PropertyStruct 不能包含预设属性</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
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
        <translation>类型为“%1”的预设集合已存在</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>元素嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: no serializer for its bytes</source>
        <translation>无法保存属性“%1”：没有可处理其字节数据的序列化器</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its list holds the negative number %2</source>
        <translation>无法保存属性“%1”：其列表包含负数 %2</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>列表中索引 %1 处的元素（预期项标签“%2”）类型错误</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>无法将属性添加到列表（预期项标签“%1”）：类型错误</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>请求了未定义的属性“%1”</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>请求的属性“%1”类型错误</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>属性“%1”已存在于结构“%2”中</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>重复的键“%1”</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>格式错误的数字“%1”</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>格式错误的布尔值“%1”</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>未知的预设类型“%1”</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>整数列表中有负 ID“%1”</translation>
    </message>
    <message>
        <source>cannot create a list item of type &apos;%1&apos;</source>
        <translation>无法创建类型为“%1”的列表项</translation>
    </message>
    <message>
        <source>project file error: the text is %1 bytes long; texts of 2 GiB or more cannot be read</source>
        <translation>项目文件错误：文本长度为 %1 字节；无法读取 2 GiB 或更大的文本</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>标头字段“%1”为空</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>标头字段“%1”不是数字</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>标头字段“%1”超出范围</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>标头字段“%1”必须至少为 1</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>项目文件错误：%1（位于 %2）</translation>
    </message>
    <message>
        <source>the root of a text property file must be a struct</source>
        <translation>文本属性文件的根必须是结构</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its value %2 is not a finite number</source>
        <translation>无法保存属性“%1”：其值 %2 不是有限数</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>属性编辑器：多选中的类型冲突</translation>
    </message>
    <message>
        <source>a single value</source>
        <translation>单个值</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>unexpected end of file inside an object</source>
        <translation>对象内部意外到达文件末尾</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <extracomment>%1 and %2 are kinds of entries: &quot;an object&quot;, &quot;a list&quot;, &quot;a single value&quot; or &quot;a flag&quot;.</extracomment>
        <translation>应为%1，实际为%2</translation>
    </message>
    <message>
        <source>expected a name</source>
        <translation>应为名称</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>应为值</translation>
    </message>
    <message>
        <source>unterminated quoted string</source>
        <translation>引号字符串未结束</translation>
    </message>
    <message>
        <source>unknown escape sequence</source>
        <translation>未知的转义序列</translation>
    </message>
    <message>
        <source>the header has not been read</source>
        <translation>尚未读取标头</translation>
    </message>
    <message>
        <source>unexpected end of file inside a list</source>
        <translation>列表内部意外到达文件末尾</translation>
    </message>
    <message>
        <source>unexpected content after the root object</source>
        <translation>根对象之后有意外内容</translation>
    </message>
    <message>
        <source>maximum nesting depth exceeded</source>
        <translation>超出最大嵌套深度</translation>
    </message>
    <message>
        <source>unbalanced or truncated braces</source>
        <translation>括号不匹配或被截断</translation>
    </message>
    <message>
        <source>malformed header: signature token must be &apos;!ptf-&lt;format&gt;&apos;</source>
        <translation>标头格式错误：签名必须为“!ptf-&lt;format&gt;”</translation>
    </message>
    <message>
        <source>file uses a newer, unknown text format</source>
        <translation>文件使用了更新的未知文本格式</translation>
    </message>
    <message>
        <source>malformed header metadata (expected key=value)</source>
        <translation>标头元数据格式错误（应为键=值）</translation>
    </message>
    <message>
        <source>header is missing the schema field</source>
        <translation>标头缺少“schema”字段</translation>
    </message>
</context>
<context>
    <name>RedirectGuard</name>
    <message>
        <source>The server redirected the request too often.</source>
        <translation>服务器重定向请求的次数过多。</translation>
    </message>
    <message>
        <source>The server redirected the request to an address that is not allowed.</source>
        <translation>服务器将请求重定向到了不允许的地址。</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>No address is configured for the update check.</source>
        <translation>未配置检查更新所用的地址。</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>无法读取 appcast 更新源。（不是 XML）</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>无法读取 appcast 更新源。（不是 RSS）</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>无法读取 appcast 更新源。（未找到 channel 元素）</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>没有可用的新更新</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>%1 没有可用的新更新</translation>
    </message>
</context>
<context>
    <name>WebServiceEntries</name>
    <message>
        <source>Not available: no web address is configured for this copy of the program.</source>
        <extracomment>Tooltip and status tip of a disabled Help menu entry (tutorials, feedback, update check, documentation) in a copy of the program that has no web address for it.</extracomment>
        <translation>不可用：此程序副本未配置网址。</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>缩放：</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>缩放 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>缩放至适应视图</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>自动缩放</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading of the zoom keys in the zoom tooltip (noun).</extracomment>
        <translation>缩放</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl +&quot;: zooms in.</extracomment>
        <translation>放大</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl -&quot;: zooms out.</extracomment>
        <translation>缩小</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl 0&quot;: zooms so that the whole design fits the view.</extracomment>
        <translation>适应视图</translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>Zoom tooltip: turning the mouse wheel, after &quot;Alt+&quot;.</extracomment>
        <translation>滚轮</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom tooltip, beside &quot;Alt+Scroll&quot;: zooms smoothly rather than in steps.</extracomment>
        <translation>连续缩放</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading of the keys that move the view in the zoom tooltip (noun).</extracomment>
        <translation>平移</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>Zoom tooltip: the space bar, held while dragging.</extracomment>
        <translation>空格键</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Zoom tooltip: dragging with the mouse, after &quot;Space +&quot;.</extracomment>
        <translation>拖动</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom tooltip, beside &quot;Space + Drag&quot;: moves the view.</extracomment>
        <translation>平移视图</translation>
    </message>
</context>
</TS>
