<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>See the acknowledgements document for the full licence texts.</source>
        <translation>라이선스 전문은 감사의 글 문서를 참조하십시오.</translation>
    </message>
    <message>
        <source>All trademarks are the property of their respective owners.</source>
        <translation>모든 상표는 해당 소유자의 자산입니다.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>지원: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>웹: %1</translation>
    </message>
    <message>
        <source>%1 contains code licensed from others.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1에는 다른 곳에서 라이선스를 받은 코드가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>%1, under the GNU Lesser General Public License, version 3</source>
        <translation>%1, GNU Lesser General Public License 버전 3에 따라 사용</translation>
    </message>
    <message>
        <source>%1, under the ICU licence</source>
        <translation>%1, ICU 라이선스에 따라 사용</translation>
    </message>
    <message>
        <source>%1, under the zlib licence</source>
        <translation>%1, zlib 라이선스에 따라 사용</translation>
    </message>
    <message>
        <source>%1, under the BSD 3-clause licence</source>
        <translation>%1, 3-조항 BSD 라이선스에 따라 사용</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Update downloaded</source>
        <translation>업데이트 다운로드 완료</translation>
    </message>
    <message>
        <source>The verified update has been saved as %1. Nothing has been installed.</source>
        <translation>검증된 업데이트를 %1(으)로 저장했습니다. 설치된 것은 없습니다.</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available.</source>
        <translation>%2 버전 %1을(를) 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Release notes: %1</source>
        <translation>릴리스 노트: %1</translation>
    </message>
    <message>
        <source>Download: %1</source>
        <translation>다운로드: %1</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>업데이트 사용 가능</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Could not open</source>
        <translation>열 수 없음</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it. It is here:

%1</source>
        <translation>데스크톱에 이 항목을 열 프로그램이 설정되어 있지 않습니다. 위치는 다음과 같습니다:

%1</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>&apos;%1&apos; 폴더 스캔 중</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading update</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>ICON</source>
        <extracomment>Stand-in of the form, replaced by a picture before the dialog is shown.</extracomment>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>ProgressLabel</source>
        <extracomment>Stand-in of the form, replaced by the downloaded and total size before it is shown.</extracomment>
        <translation>진행 상황</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download (verb).</extracomment>
        <translation>중단</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>%1 다운로드 중</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>The download address is not a web address.</source>
        <translation>다운로드 주소가 웹 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>다운로드 검증 실패</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address, or &quot;our support&quot; when none is configured.</extracomment>
        <translation>나중에 다시 시도하십시오. 계속 실패하면 %1에 문의하십시오.</translation>
    </message>
    <message>
        <source>our support</source>
        <translation>고객 지원팀</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>업데이트 저장 실패</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>업데이트를 %1에 쓰지 못했습니다</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>%1 충돌 보고</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>Rich text; %1 is the application&apos;s name. Keep the tags.</extracomment>
        <translation>&lt;b&gt;죄송합니다. %1이(가) 비정상적으로 종료되었습니다!&lt;/b&gt;&lt;br&gt;&lt;br&gt;충돌 직전에 어떤 작업을 하셨는지 설명해 주십시오. (선택 사항)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>다음 정보를 보냅니다:</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>마음에 드는 점은 무엇입니까? 어떤 점을 개선하면 좋겠습니까?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>간단한 의견</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>주제:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>질문:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <extracomment>Rich text; %1 is the knowledge base&apos;s web address. Keep the link tags.</extracomment>
        <translation>&lt;a href=&apos;%1&apos;&gt;지식 베이스&lt;/a&gt;를 확인해 보셨습니까?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>지원 문의</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>어떤 기능이 추가되거나 개선되기를 원하십니까?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>이 기능이 얼마나 중요합니까?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>Choices of &quot;How important is this to you?&quot;, from least to most important.</extracomment>
        <translation>있으면 좋음</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>매우 중요함</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>반드시 필요함</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>기능 요청</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>어떤 결과를 예상하셨습니까? 실제로는 어떤 일이 일어났습니까?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>이 문제를 재현하려면 어떤 단계를 거쳐야 합니까?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>심각한 버그입니다</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>버그 보고</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message (verb).</extracomment>
        <translation>보내기</translation>
    </message>
    <message>
        <source>privacy policy</source>
        <extracomment>Fills &quot;our %2&quot; in the consent note below the form; may become a link.</extracomment>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us for the purpose of answering your request. The data travels over an encrypted connection and is processed according to our %2. You can withdraw this consent at any time for the future.</source>
        <extracomment>Rich text below the feedback form. %1 is empty or a list of further data sent, each item after &quot;, &quot;; %2 is &quot;privacy policy&quot;, possibly a link. &quot;Send&quot; is the button&apos;s name.</extracomment>
        <translation>보내기를 클릭하면 위에 입력한 데이터(응용 프로그램 이름과 버전, 운영 체제%1 포함)가 요청에 답변하기 위한 목적으로 당사에 전송되고 저장되는 데 동의하게 됩니다. 데이터는 암호화된 연결로 전송되며 당사의 %2에 따라 처리됩니다. 이 동의는 언제든지 철회할 수 있으며, 철회는 이후부터 적용됩니다.</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <extracomment>Label of the e-mail field; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>이메일(&amp;E):</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>선택 사항: 문제가 해결되면 알려 드리는 데 사용합니다</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>필수: 이메일로 답변해 드립니다</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Grey text inside the empty e-mail field.</extracomment>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>선택 사항: 추가 질문을 드리는 데 사용합니다</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>올바른 이메일 주소를 입력하십시오:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>올바른 이메일 주소를 입력하거나 필드를 비워 두십시오:</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>메시지 전송 실패</translation>
    </message>
    <message>
        <source>No address is configured for sending messages.</source>
        <translation>메시지를 보낼 주소가 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Messages are sent only over an encrypted connection (https). The configured address does not use one, so nothing was sent.</source>
        <translation>메시지는 암호화된 연결(https)로만 전송됩니다. 설정된 주소는 암호화된 연결을 사용하지 않으므로 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>감사합니다! 메시지를 보냈습니다.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <translation>감사합니다! 메시지를 보냈습니다.

답장 받을 주소: %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>메시지 전송 완료</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>의견 보내는 중</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>의견 보내는 중...</translation>
    </message>
    <message>
        <source>This copy of the program has no address to send messages to: what you write here cannot be sent.</source>
        <extracomment>Shown at the top of the feedback dialog, before the user writes anything.</extracomment>
        <translation>이 프로그램 사본에는 메시지를 보낼 주소가 없습니다. 여기에 작성한 내용은 보낼 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FilePathDialogs</name>
    <message>
        <source>All supported files (%1)</source>
        <translation>지원되는 모든 파일 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1을(를) 쓰지 못했습니다: %2</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>폴더 %1을(를) 만들 수 없음: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>%1을(를) 불러오지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>%1을(를) 읽지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to create folder %1: %2</source>
        <translation>폴더 %1을(를) 만들지 못했습니다: %2</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>Please report to &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;(으)로 보고해 주십시오</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>처리되지 않은 오류가 발생했습니다:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>처리되지 않은 예외가 발생했습니다:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>심각한 예외</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>알 수 없는 유형의 처리되지 않은 예외가 발생했습니다.</translation>
    </message>
    <message>
        <source>Please report this to %1.</source>
        <translation>%1(으)로 보고해 주십시오.</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>새 프로젝트(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>새 프로젝트 만들기</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>프로젝트 열기(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>기존 프로젝트 열기</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>환경설정...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>%1 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>응용 프로그램 정보 표시</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>설명서...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>설명서</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>자습서...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>자습서</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>라이선스 계약...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>라이선스 계약</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>감사의 글...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>감사의 글</translation>
    </message>
    <message>
        <source>Send feedback...</source>
        <translation>의견 보내기...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>의견, 기능 요청, 버그 보고 보내기</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short toolbar label of &quot;Send feedback...&quot; (noun).</extracomment>
        <translation>의견</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>업데이트 확인...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Menu entry: ends the program (verb). The status tip&apos;s %1 is the application&apos;s name.</extracomment>
        <translation>종료(&amp;Q)</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 종료</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>최근 파일 열기</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>untitled document</source>
        <extracomment>Window menu entry of a window whose document has no file name yet.</extracomment>
        <translation>제목 없는 문서</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Opening tutorials failed</source>
        <translation>자습서 열기 실패</translation>
    </message>
    <message>
        <source>No address is configured for the tutorials.</source>
        <translation>자습서 주소가 설정되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>비트 이름</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button under a column of bits: sets every bit.</extracomment>
        <translation>모두</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button under a column of bits: clears every bit.</extracomment>
        <translation>없음</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button under a column of bits: inverts every bit (short for &quot;Invert&quot;).</extracomment>
        <translation>반전</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <extracomment>Caption of the row with each column&apos;s value as a hexadecimal number.</extracomment>
        <translation>값 (16진수)</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>값은 비워 둘 수 없습니다</translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>파일 선택기 열기</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>값은 부동 소수점 숫자여야 합니다</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>알려진 모든 형식 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>파일 선택기 열기</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert to framework</source>
        <translation>프레임워크로 변환</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;프레임워크로 변환:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Grey text inside the empty field that filters the list of frameworks.</extracomment>
        <translation>검색</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>프로젝트 설정을 권장 값으로 업데이트</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>나만의 데이터 형식 만들기...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a section in the list of frameworks.</extracomment>
        <translation>인기</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a section in the list of frameworks: every framework.</extracomment>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation>프로젝트에서 무시</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>항상 무시</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>나중에 알림</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>올바른 16진수 값이 아닙니다. 허용되는 문자는 0-9 a-f입니다.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the required number of characters, %2 the number typed.</extracomment>
        <translation>값은 16진수 문자 %1개로 이루어져야 합니다(현재: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of characters, %2 the number typed.</extracomment>
        <translation>최소 길이: 16진수 문자 %1개(현재: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the greatest number of characters, %2 the number typed.</extracomment>
        <translation>최대 길이: 16진수 문자 %1개(현재: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>값은 정수여야 합니다</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s title before the dialog is shown.</extracomment>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s message before the dialog is shown.</extracomment>
        <translation>문제가 발생했습니다:</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>프로젝트 저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>프로젝트를 디스크에 저장</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>프로젝트를 새 이름으로 저장</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu entry: closes the project&apos;s window (verb).</extracomment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>프로젝트 닫기</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>프로젝트 저장</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>문서가 수정되었습니다.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>최근 파일 열기</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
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
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>&apos;%1&apos; 유형의 사전 설정 모음이 없습니다</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>파일 선택기 열기</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>크기는 양의 정수여야 합니다</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>값은 양의 정수여야 합니다</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>파일에서 무시</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>항상 무시</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta could not be decompressed</source>
        <translation>바이트 델타의 압축을 풀 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>속성 &apos;%1&apos;이(가) 사전 설정 &apos;%2&apos;에 이미 있습니다</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>속성 &apos;%1&apos;이(가) 사전 설정 &apos;%2&apos;에 없습니다</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>여러 값</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>알 수 없는 사전 설정 유형 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>XML에서 목록 &apos;%1&apos;을(를) 읽지 못했습니다!
(%2)</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>알 수 없는 목록 요소 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>잘못된 정수 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>잘못된 부호 없는 정수 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>잘못된 숫자 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>정수 목록의 잘못된 정수 &apos;%1&apos;</translation>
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
        <translation>&apos;%2&apos;에서 속성 사전 설정 &apos;%1&apos;을(를) 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>이름 없는 속성 사전 설정을 모음 &apos;%1&apos;에 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>속성 사전 설정 &apos;%1&apos;이(가) &apos;%2&apos;에 이미 있습니다</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>참조 속성은 NULL로 설정할 수 없습니다</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>&apos;%1&apos; 유형을 &apos;%2&apos; 유형의 참조 속성에 할당할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PropertyStructFactory</name>
    <message>
        <source>PropertyStruct may not contain a preset property</source>
        <translation>PropertyStruct에는 사전 설정 속성을 넣을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>바로 가기</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>&apos;%1&apos; 유형의 사전 설정 모음이 이미 있습니다</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>요소가 %1단계보다 깊게 중첩되어 있습니다</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: no serializer for its bytes</source>
        <translation>속성 &apos;%1&apos;을(를) 저장할 수 없습니다: 바이트 데이터용 직렬 변환기가 없습니다</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its list holds the negative number %2</source>
        <translation>속성 &apos;%1&apos;을(를) 저장할 수 없습니다: 목록에 음수 %2이(가) 있습니다</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>목록(예상 항목 태그 &apos;%2&apos;)의 인덱스 %1에 있는 요소의 유형이 잘못되었습니다</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>목록(예상 항목 태그 &apos;%1&apos;)에 속성을 추가할 수 없습니다: 유형이 잘못되었습니다</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>정의되지 않은 속성 &apos;%1&apos;을(를) 요청했습니다</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>요청한 속성 &apos;%1&apos;의 유형이 잘못되었습니다</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>속성 &apos;%1&apos;이(가) 구조체 &apos;%2&apos;에 이미 있습니다</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>중복된 키 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>잘못된 형식의 숫자 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>잘못된 형식의 부울 값 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>알 수 없는 사전 설정 유형 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>정수 목록의 음수 ID &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create a list item of type &apos;%1&apos;</source>
        <translation>&apos;%1&apos; 유형의 목록 항목을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>project file error: the text is %1 bytes long; texts of 2 GiB or more cannot be read</source>
        <translation>프로젝트 파일 오류: 텍스트 길이가 %1바이트입니다. 2GiB 이상인 텍스트는 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>헤더 필드 &apos;%1&apos;이(가) 비어 있습니다</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>헤더 필드 &apos;%1&apos;이(가) 숫자가 아닙니다</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>헤더 필드 &apos;%1&apos;이(가) 범위를 벗어났습니다</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>헤더 필드 &apos;%1&apos;은(는) 1 이상이어야 합니다</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>프로젝트 파일 오류: %1 (위치: %2)</translation>
    </message>
    <message>
        <source>the root of a text property file must be a struct</source>
        <translation>텍스트 속성 파일의 루트는 구조체여야 합니다</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its value %2 is not a finite number</source>
        <translation>속성 &apos;%1&apos;을(를) 저장할 수 없습니다: 값 %2이(가) 유한한 숫자가 아닙니다</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>속성 편집기: 다중 선택 항목의 유형이 서로 다릅니다</translation>
    </message>
    <message>
        <source>a single value</source>
        <translation>단일 값</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>객체</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>플래그</translation>
    </message>
    <message>
        <source>unexpected end of file inside an object</source>
        <translation>객체 안에서 파일이 예기치 않게 끝났습니다</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <extracomment>%1 and %2 are kinds of entries: &quot;an object&quot;, &quot;a list&quot;, &quot;a single value&quot; or &quot;a flag&quot;.</extracomment>
        <translation>%1이(가) 필요하지만 %2이(가) 있습니다</translation>
    </message>
    <message>
        <source>expected a name</source>
        <translation>이름이 필요합니다</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>값이 필요합니다</translation>
    </message>
    <message>
        <source>unterminated quoted string</source>
        <translation>따옴표로 묶인 문자열이 끝나지 않았습니다</translation>
    </message>
    <message>
        <source>unknown escape sequence</source>
        <translation>알 수 없는 이스케이프 시퀀스입니다</translation>
    </message>
    <message>
        <source>the header has not been read</source>
        <translation>헤더를 아직 읽지 않았습니다</translation>
    </message>
    <message>
        <source>unexpected end of file inside a list</source>
        <translation>목록 안에서 파일이 예기치 않게 끝났습니다</translation>
    </message>
    <message>
        <source>unexpected content after the root object</source>
        <translation>루트 객체 뒤에 예기치 않은 내용이 있습니다</translation>
    </message>
    <message>
        <source>maximum nesting depth exceeded</source>
        <translation>최대 중첩 깊이를 초과했습니다</translation>
    </message>
    <message>
        <source>unbalanced or truncated braces</source>
        <translation>괄호가 맞지 않거나 잘렸습니다</translation>
    </message>
    <message>
        <source>malformed header: signature token must be &apos;!ptf-&lt;format&gt;&apos;</source>
        <translation>잘못된 형식의 헤더: 서명 토큰은 &apos;!ptf-&lt;format&gt;&apos;이어야 합니다</translation>
    </message>
    <message>
        <source>file uses a newer, unknown text format</source>
        <translation>파일이 더 새롭고 알 수 없는 텍스트 형식을 사용합니다</translation>
    </message>
    <message>
        <source>malformed header metadata (expected key=value)</source>
        <translation>잘못된 형식의 헤더 메타데이터 (키=값 필요)</translation>
    </message>
    <message>
        <source>header is missing the schema field</source>
        <translation>헤더에 &apos;schema&apos; 필드가 없습니다</translation>
    </message>
</context>
<context>
    <name>RedirectGuard</name>
    <message>
        <source>The server redirected the request too often.</source>
        <translation>서버가 요청을 너무 여러 번 리디렉션했습니다.</translation>
    </message>
    <message>
        <source>The server redirected the request to an address that is not allowed.</source>
        <translation>서버가 허용되지 않는 주소로 요청을 리디렉션했습니다.</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>업데이트 확인 실패</translation>
    </message>
    <message>
        <source>No address is configured for the update check.</source>
        <translation>업데이트 확인용 주소가 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>앱캐스트 피드를 읽을 수 없습니다. (XML 아님)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>앱캐스트 피드를 읽을 수 없습니다. (RSS 아님)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>앱캐스트 피드를 읽을 수 없습니다. (채널을 찾을 수 없음)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>새 업데이트 없음</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>%1의 새 업데이트가 없습니다</translation>
    </message>
</context>
<context>
    <name>WebServiceEntries</name>
    <message>
        <source>Not available: no web address is configured for this copy of the program.</source>
        <extracomment>Tooltip and status tip of a disabled Help menu entry (tutorials, feedback, update check, documentation) in a copy of the program that has no web address for it.</extracomment>
        <translation>사용할 수 없음: 이 프로그램 사본에는 웹 주소가 설정되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>확대/축소:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>1:1 크기</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>자동 확대/축소</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading of the zoom keys in the zoom tooltip (noun).</extracomment>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl +&quot;: zooms in.</extracomment>
        <translation>확대</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl -&quot;: zooms out.</extracomment>
        <translation>축소</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl 0&quot;: zooms so that the whole design fits the view.</extracomment>
        <translation>맞추기</translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>Zoom tooltip: turning the mouse wheel, after &quot;Alt+&quot;.</extracomment>
        <translation>휠</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom tooltip, beside &quot;Alt+Scroll&quot;: zooms smoothly rather than in steps.</extracomment>
        <translation>연속</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading of the keys that move the view in the zoom tooltip (noun).</extracomment>
        <translation>이동</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>Zoom tooltip: the space bar, held while dragging.</extracomment>
        <translation>Space</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Zoom tooltip: dragging with the mouse, after &quot;Space +&quot;.</extracomment>
        <translation>드래그</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom tooltip, beside &quot;Space + Drag&quot;: moves the view.</extracomment>
        <translation>보기 이동</translation>
    </message>
</context>
</TS>
