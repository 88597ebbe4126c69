<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>See the acknowledgements document for the full licence texts.</source>
        <translation>Consulte o documento de agradecimentos para ver os textos completos das licenças.</translation>
    </message>
    <message>
        <source>All trademarks are the property of their respective owners.</source>
        <translation>Todas as marcas registradas pertencem aos seus respectivos proprietários.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Suporte: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Site: %1</translation>
    </message>
    <message>
        <source>%1 contains code licensed from others.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>O %1 contém código licenciado de terceiros.</translation>
    </message>
    <message>
        <source>%1, under the GNU Lesser General Public License, version 3</source>
        <translation>%1, sob a GNU Lesser General Public License, versão 3</translation>
    </message>
    <message>
        <source>%1, under the ICU licence</source>
        <translation>%1, sob a licença ICU</translation>
    </message>
    <message>
        <source>%1, under the zlib licence</source>
        <translation>%1, sob a licença zlib</translation>
    </message>
    <message>
        <source>%1, under the BSD 3-clause licence</source>
        <translation>%1, sob a licença BSD de 3 cláusulas</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Update downloaded</source>
        <translation>Atualização baixada</translation>
    </message>
    <message>
        <source>The verified update has been saved as %1. Nothing has been installed.</source>
        <translation>A atualização verificada foi salva como %1. Nada foi instalado.</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available.</source>
        <translation>A versão %1 do %2 está disponível.</translation>
    </message>
    <message>
        <source>Release notes: %1</source>
        <translation>Notas da versão: %1</translation>
    </message>
    <message>
        <source>Download: %1</source>
        <translation>Download: %1</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>Há uma atualização disponível</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Could not open</source>
        <translation>Não foi possível abrir</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it. It is here:

%1</source>
        <translation>Nenhum programa está configurado no sistema para abrir este arquivo. Ele está em:

%1</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>Verificando a pasta “%1”</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading update</source>
        <translation>Baixando atualização</translation>
    </message>
    <message>
        <source>ICON</source>
        <extracomment>Stand-in of the form, replaced by a picture before the dialog is shown.</extracomment>
        <translation>ÍCONE</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>ProgressLabel</source>
        <extracomment>Stand-in of the form, replaced by the downloaded and total size before it is shown.</extracomment>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download (verb).</extracomment>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>Baixando %1</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>The download address is not a web address.</source>
        <translation>O endereço de download não é um endereço da web.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Falha ao verificar o download</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address, or &quot;our support&quot; when none is configured.</extracomment>
        <translation>Tente novamente mais tarde. Se continuar falhando, entre em contato com %1.</translation>
    </message>
    <message>
        <source>our support</source>
        <translation>nosso suporte</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Falha ao salvar a atualização</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>Falha ao gravar a atualização em %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>Relatório de falhas do %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>Rich text; %1 is the application&apos;s name. Keep the tags.</extracomment>
        <translation>&lt;b&gt;Desculpe, o %1 travou!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Descreva o que você fez pouco antes da falha. (opcional)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Você está enviando as seguintes informações:</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Do que você gosta? O que podemos fazer melhor?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Feedback rápido</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Assunto:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Sua pergunta:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <extracomment>Rich text; %1 is the knowledge base&apos;s web address. Keep the link tags.</extracomment>
        <translation>Você já consultou nossa &lt;a href=&apos;%1&apos;&gt;base de conhecimento&lt;/a&gt;?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Pergunta ao suporte</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Qual recurso você gostaria que fosse adicionado ou melhorado?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Qual a importância disso para você?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>Choices of &quot;How important is this to you?&quot;, from least to most important.</extracomment>
        <translation>Seria bom ter</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>Muito importante</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>Indispensável</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Sugestão de recurso</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>O que você esperava que acontecesse? O que aconteceu em vez disso?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Quais passos reproduzem este problema?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>Este é um erro crítico</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Relatório de erro</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message (verb).</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>privacy policy</source>
        <extracomment>Fills &quot;our %2&quot; in the consent note below the form; may become a link.</extracomment>
        <translation>política de privacidade</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us for the purpose of answering your request. The data travels over an encrypted connection and is processed according to our %2. You can withdraw this consent at any time for the future.</source>
        <extracomment>Rich text below the feedback form. %1 is empty or a list of further data sent, each item after &quot;, &quot;; %2 is &quot;privacy policy&quot;, possibly a link. &quot;Send&quot; is the button&apos;s name.</extracomment>
        <translation>Ao clicar em Enviar, você concorda que os dados informados acima, incluindo o nome e a versão do aplicativo e o sistema operacional%1, sejam enviados a nós e armazenados por nós com a finalidade de responder à sua solicitação. Os dados trafegam por uma conexão criptografada e são processados de acordo com nossa %2. Você pode retirar este consentimento a qualquer momento, com efeito para o futuro.</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <extracomment>Label of the e-mail field; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>Seu &amp;e-mail:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Opcional: para avisarmos você quando for corrigido</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Obrigatório: respondemos por e-mail</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Grey text inside the empty e-mail field.</extracomment>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Opcional: para podermos fazer mais perguntas</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Informe um endereço de e-mail válido:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Informe um endereço de e-mail válido ou deixe o campo vazio:</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Falha ao enviar a mensagem</translation>
    </message>
    <message>
        <source>No address is configured for sending messages.</source>
        <translation>Nenhum endereço está configurado para o envio de mensagens.</translation>
    </message>
    <message>
        <source>Messages are sent only over an encrypted connection (https). The configured address does not use one, so nothing was sent.</source>
        <translation>As mensagens são enviadas somente por uma conexão criptografada (https). O endereço configurado não usa uma, então nada foi enviado.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Obrigado! Sua mensagem foi enviada.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <translation>Obrigado! Sua mensagem foi enviada.

As respostas irão para: %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Mensagem enviada</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Enviando feedback</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Enviando feedback...</translation>
    </message>
    <message>
        <source>This copy of the program has no address to send messages to: what you write here cannot be sent.</source>
        <extracomment>Shown at the top of the feedback dialog, before the user writes anything.</extracomment>
        <translation>Esta cópia do programa não tem um endereço para onde enviar mensagens: o que você escrever aqui não poderá ser enviado.</translation>
    </message>
</context>
<context>
    <name>FilePathDialogs</name>
    <message>
        <source>All supported files (%1)</source>
        <translation>Todos os arquivos suportados (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Falha ao gravar %1: %2</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>Falha ao carregar %1: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Falha ao ler %1: %2</translation>
    </message>
    <message>
        <source>Failed to create folder %1: %2</source>
        <translation>Falha ao criar a pasta %1: %2</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>Please report to &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Informe o problema a &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>Erro não tratado capturado:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>Exceção não tratada capturada:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Exceção crítica</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>Exceção não tratada de tipo desconhecido capturada.</translation>
    </message>
    <message>
        <source>Please report this to %1.</source>
        <translation>Informe isto a %1.</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Novo projeto</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Criar um novo projeto</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>&amp;Abrir projeto...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Abrir um projeto existente</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Sobre o %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostrar a janela Sobre do aplicativo</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Documentação...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Tutoriais...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutoriais</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Contratos de licença...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Contratos de licença</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Agradecimentos...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>Send feedback...</source>
        <translation>Enviar feedback...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Enviar feedback, sugestões de recursos e relatórios de erro</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short toolbar label of &quot;Send feedback...&quot; (noun).</extracomment>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Verificar atualizações...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Menu entry: ends the program (verb). The status tip&apos;s %1 is the application&apos;s name.</extracomment>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Sair do %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Abrir recentes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>untitled document</source>
        <extracomment>Window menu entry of a window whose document has no file name yet.</extracomment>
        <translation>documento sem título</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Opening tutorials failed</source>
        <translation>Falha ao abrir os tutoriais</translation>
    </message>
    <message>
        <source>No address is configured for the tutorials.</source>
        <translation>Nenhum endereço está configurado para os tutoriais.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>Nome do bit</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button under a column of bits: sets every bit.</extracomment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button under a column of bits: clears every bit.</extracomment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button under a column of bits: inverts every bit (short for &quot;Invert&quot;).</extracomment>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <extracomment>Caption of the row with each column&apos;s value as a hexadecimal number.</extracomment>
        <translation>valor (hex)</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>O valor não pode ficar vazio</translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Abrir seletor de arquivos</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>O valor deve ser um número de ponto flutuante</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>Todos os tipos conhecidos (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Abrir seletor de arquivos</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert to framework</source>
        <translation>Converter para framework</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Converter para framework:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Grey text inside the empty field that filters the list of frameworks.</extracomment>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Atualizar as configurações do projeto para os valores recomendados</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Criar seu próprio formato de dados...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a section in the list of frameworks.</extracomment>
        <translation>populares</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>genéricos</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a section in the list of frameworks: every framework.</extracomment>
        <translation>todos</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation>Ignorar no projeto</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>Ignorar sempre</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Valor hexadecimal inválido. Os caracteres permitidos são 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the required number of characters, %2 the number typed.</extracomment>
        <translation>O valor deve ter %1 caracteres hexadecimais (atualmente: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of characters, %2 the number typed.</extracomment>
        <translation>Comprimento mínimo: %1 caracteres hexadecimais (atualmente: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the greatest number of characters, %2 the number typed.</extracomment>
        <translation>Comprimento máximo: %1 caracteres hexadecimais (atualmente: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>O valor deve ser um número inteiro</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s title before the dialog is shown.</extracomment>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <extracomment>Stand-in of the form, replaced by the caller&apos;s message before the dialog is shown.</extracomment>
        <translation>Algo aconteceu:</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Salvar projeto</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Salvar o projeto no disco</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Salvar o projeto com um novo nome</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu entry: closes the project&apos;s window (verb).</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Fechar projeto</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>O documento foi modificado.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Você deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Abrir recentes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>a coleção de predefinições do tipo “%1” não existe</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Abrir seletor de arquivos</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>O tamanho deve ser um número inteiro positivo</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>O valor deve ser um número inteiro positivo</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>Ignorar no arquivo</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>Ignorar sempre</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta could not be decompressed</source>
        <translation>não foi possível descompactar o delta de bytes</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>a propriedade “%1” já existe na predefinição “%2”</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>a propriedade “%1” não existe na predefinição “%2”</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>vários valores</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>Tipo de predefinição desconhecido “%1”</translation>
    </message>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>Falha ao ler a lista “%1” do XML!
(%2)</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Elemento de lista desconhecido “%1”</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>Número inteiro inválido “%1”</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>Número inteiro sem sinal inválido “%1”</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>Número inválido “%1”</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>Número inteiro inválido “%1” na lista de inteiros</translation>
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
        <translation>predefinição de propriedades “%1” não encontrada em “%2”</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>não é possível adicionar uma predefinição de propriedades sem nome à coleção “%1”</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>a predefinição de propriedades “%1” já existe em “%2”</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>a propriedade de referência não pode ser definida como NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>não é possível atribuir o tipo “%1” a uma propriedade de referência do tipo “%2”</translation>
    </message>
</context>
<context>
    <name>PropertyStructFactory</name>
    <message>
        <source>PropertyStruct may not contain a preset property</source>
        <translation>PropertyStruct não pode conter uma propriedade de predefinição</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>a coleção de predefinições do tipo “%1” já existe</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>os elementos estão aninhados em mais de %1 níveis</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: no serializer for its bytes</source>
        <translation>não é possível salvar a propriedade “%1”: não há serializador para seus bytes</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its list holds the negative number %2</source>
        <translation>não é possível salvar a propriedade “%1”: sua lista contém o número negativo %2</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>o elemento no índice %1 da lista (elemento de item esperado “%2”) tem o tipo errado</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>não é possível adicionar a propriedade à lista (elemento de item esperado “%1”): tipo errado</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>foi solicitada a propriedade indefinida “%1”</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>a propriedade solicitada “%1” tem o tipo errado</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>a propriedade “%1” já existe na estrutura “%2”</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>chave duplicada “%1”</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>número malformado “%1”</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>booleano malformado “%1”</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>tipo de predefinição desconhecido “%1”</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>ID negativo “%1” na lista de inteiros</translation>
    </message>
    <message>
        <source>cannot create a list item of type &apos;%1&apos;</source>
        <translation>não é possível criar um item de lista do tipo “%1”</translation>
    </message>
    <message>
        <source>project file error: the text is %1 bytes long; texts of 2 GiB or more cannot be read</source>
        <translation>erro no arquivo de projeto: o texto tem %1 bytes; textos de 2 GiB ou mais não podem ser lidos</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>o campo de cabeçalho “%1” está vazio</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>o campo de cabeçalho “%1” não é um número</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>o campo de cabeçalho “%1” está fora do intervalo</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>o campo de cabeçalho “%1” deve ser no mínimo 1</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>erro no arquivo de projeto: %1 (em %2)</translation>
    </message>
    <message>
        <source>the root of a text property file must be a struct</source>
        <translation>a raiz de um arquivo de propriedades de texto deve ser uma estrutura</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its value %2 is not a finite number</source>
        <translation>não é possível salvar a propriedade “%1”: seu valor %2 não é um número finito</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>editor de propriedades: conflito de tipos na seleção múltipla</translation>
    </message>
    <message>
        <source>a single value</source>
        <translation>um valor único</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>um objeto</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>uma lista</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>um sinalizador</translation>
    </message>
    <message>
        <source>unexpected end of file inside an object</source>
        <translation>fim de arquivo inesperado dentro de um objeto</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <extracomment>%1 and %2 are kinds of entries: &quot;an object&quot;, &quot;a list&quot;, &quot;a single value&quot; or &quot;a flag&quot;.</extracomment>
        <translation>esperado: %1; encontrado: %2</translation>
    </message>
    <message>
        <source>expected a name</source>
        <translation>esperado um nome</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>esperado um valor</translation>
    </message>
    <message>
        <source>unterminated quoted string</source>
        <translation>cadeia entre aspas sem terminação</translation>
    </message>
    <message>
        <source>unknown escape sequence</source>
        <translation>sequência de escape desconhecida</translation>
    </message>
    <message>
        <source>the header has not been read</source>
        <translation>o cabeçalho ainda não foi lido</translation>
    </message>
    <message>
        <source>unexpected end of file inside a list</source>
        <translation>fim de arquivo inesperado dentro de uma lista</translation>
    </message>
    <message>
        <source>unexpected content after the root object</source>
        <translation>conteúdo inesperado após o objeto raiz</translation>
    </message>
    <message>
        <source>maximum nesting depth exceeded</source>
        <translation>profundidade máxima de aninhamento excedida</translation>
    </message>
    <message>
        <source>unbalanced or truncated braces</source>
        <translation>chaves desbalanceadas ou truncadas</translation>
    </message>
    <message>
        <source>malformed header: signature token must be &apos;!ptf-&lt;format&gt;&apos;</source>
        <translation>cabeçalho malformado: a assinatura deve ser “!ptf-&lt;format&gt;”</translation>
    </message>
    <message>
        <source>file uses a newer, unknown text format</source>
        <translation>o arquivo usa um formato de texto mais recente e desconhecido</translation>
    </message>
    <message>
        <source>malformed header metadata (expected key=value)</source>
        <translation>metadados de cabeçalho malformados (esperado chave=valor)</translation>
    </message>
    <message>
        <source>header is missing the schema field</source>
        <translation>o cabeçalho não tem o campo “schema”</translation>
    </message>
</context>
<context>
    <name>RedirectGuard</name>
    <message>
        <source>The server redirected the request too often.</source>
        <translation>O servidor redirecionou a solicitação vezes demais.</translation>
    </message>
    <message>
        <source>The server redirected the request to an address that is not allowed.</source>
        <translation>O servidor redirecionou a solicitação para um endereço não permitido.</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Falha na verificação de atualizações</translation>
    </message>
    <message>
        <source>No address is configured for the update check.</source>
        <translation>Nenhum endereço está configurado para a verificação de atualizações.</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Não é possível ler o feed de atualizações. (Não é XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Não é possível ler o feed de atualizações. (Não é RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Não é possível ler o feed de atualizações. (Nenhum canal encontrado)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Nenhuma atualização disponível</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>Não há novas atualizações disponíveis para o %1</translation>
    </message>
</context>
<context>
    <name>WebServiceEntries</name>
    <message>
        <source>Not available: no web address is configured for this copy of the program.</source>
        <extracomment>Tooltip and status tip of a disabled Help menu entry (tutorials, feedback, update check, documentation) in a copy of the program that has no web address for it.</extracomment>
        <translation>Indisponível: nenhum endereço web está configurado para esta cópia do programa.</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Zoom automático</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading of the zoom keys in the zoom tooltip (noun).</extracomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl +&quot;: zooms in.</extracomment>
        <translation>ampliar</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl -&quot;: zooms out.</extracomment>
        <translation>reduzir</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl 0&quot;: zooms so that the whole design fits the view.</extracomment>
        <translation>ajustar</translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>Zoom tooltip: turning the mouse wheel, after &quot;Alt+&quot;.</extracomment>
        <translation>Rolagem</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom tooltip, beside &quot;Alt+Scroll&quot;: zooms smoothly rather than in steps.</extracomment>
        <translation>contínuo</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading of the keys that move the view in the zoom tooltip (noun).</extracomment>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>Zoom tooltip: the space bar, held while dragging.</extracomment>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Zoom tooltip: dragging with the mouse, after &quot;Space +&quot;.</extracomment>
        <translation>Arrastar</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom tooltip, beside &quot;Space + Drag&quot;: moves the view.</extracomment>
        <translation>deslocar a visualização</translation>
    </message>
</context>
</TS>
