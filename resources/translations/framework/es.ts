<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>See the acknowledgements document for the full licence texts.</source>
        <translation>Consulta el documento de agradecimientos para ver los textos completos de las licencias.</translation>
    </message>
    <message>
        <source>All trademarks are the property of their respective owners.</source>
        <translation>Todas las marcas comerciales son propiedad de sus respectivos dueños.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Soporte: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Web: %1</translation>
    </message>
    <message>
        <source>%1 contains code licensed from others.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 contiene código de terceros usado bajo licencia.</translation>
    </message>
    <message>
        <source>%1, under the GNU Lesser General Public License, version 3</source>
        <translation>%1, bajo la GNU Lesser General Public License, versión 3</translation>
    </message>
    <message>
        <source>%1, under the ICU licence</source>
        <translation>%1, bajo la licencia ICU</translation>
    </message>
    <message>
        <source>%1, under the zlib licence</source>
        <translation>%1, bajo la licencia zlib</translation>
    </message>
    <message>
        <source>%1, under the BSD 3-clause licence</source>
        <translation>%1, bajo la licencia BSD de 3 cláusulas</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Update downloaded</source>
        <translation>Actualización descargada</translation>
    </message>
    <message>
        <source>The verified update has been saved as %1. Nothing has been installed.</source>
        <translation>La actualización verificada se ha guardado como %1. No se ha instalado nada.</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available.</source>
        <translation>Está disponible la versión %1 de %2.</translation>
    </message>
    <message>
        <source>Release notes: %1</source>
        <translation>Notas de la versión: %1</translation>
    </message>
    <message>
        <source>Download: %1</source>
        <translation>Descarga: %1</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>Hay una actualización disponible</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Could not open</source>
        <translation>No se pudo abrir</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it. It is here:

%1</source>
        <translation>El escritorio no tiene ningún programa configurado para abrirlo. Se encuentra aquí:

%1</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>Escaneando la carpeta «%1»</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading update</source>
        <translation>Descargando la actualización</translation>
    </message>
    <message>
        <source>ICON</source>
        <extracomment>Stand-in of the form, replaced by a picture before the dialog is shown.</extracomment>
        <translation>ICONO</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>ProgressLabel</source>
        <extracomment>Stand-in of the form, replaced by the downloaded and total size before it is shown.</extracomment>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download (verb).</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Error al descargar</translation>
    </message>
    <message>
        <source>The download address is not a web address.</source>
        <translation>La dirección de descarga no es una dirección web.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>No se pudo verificar la descarga</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <extracomment>%1 is the support&apos;s e-mail address, or &quot;our support&quot; when none is configured.</extracomment>
        <translation>Inténtalo de nuevo más tarde. Si el error persiste, ponte en contacto con %1.</translation>
    </message>
    <message>
        <source>our support</source>
        <translation>nuestro equipo de soporte</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>No se pudo guardar la actualización</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>No se pudo escribir la actualización en %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application&apos;s name.</extracomment>
        <translation>Informe de errores de %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>Rich text; %1 is the application&apos;s name. Keep the tags.</extracomment>
        <translation>&lt;b&gt;¡Lo sentimos, %1 se cerró inesperadamente!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Describe lo que hiciste justo antes del fallo. (opcional)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Vas a enviar la siguiente información:</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>¿Qué te gusta? ¿Qué podemos mejorar?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Comentario rápido</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Tu pregunta:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <extracomment>Rich text; %1 is the knowledge base&apos;s web address. Keep the link tags.</extracomment>
        <translation>¿Has consultado nuestra &lt;a href=&apos;%1&apos;&gt;base de conocimientos&lt;/a&gt;?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Pregunta de soporte</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>¿Qué función te gustaría que añadiéramos o mejoráramos?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>¿Qué importancia tiene para ti?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>Choices of &quot;How important is this to you?&quot;, from least to most important.</extracomment>
        <translation>Estaría bien</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>Muy importante</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>Imprescindible</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Solicitud de función</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>¿Qué esperabas que ocurriera? ¿Qué ocurrió en su lugar?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>¿Qué pasos reproducen este problema?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>Es un error crítico</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Informe de error</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message (verb).</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>privacy policy</source>
        <extracomment>Fills &quot;our %2&quot; in the consent note below the form; may become a link.</extracomment>
        <translation>política de privacidad</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us for the purpose of answering your request. The data travels over an encrypted connection and is processed according to our %2. You can withdraw this consent at any time for the future.</source>
        <extracomment>Rich text below the feedback form. %1 is empty or a list of further data sent, each item after &quot;, &quot;; %2 is &quot;privacy policy&quot;, possibly a link. &quot;Send&quot; is the button&apos;s name.</extracomment>
        <translation>Al hacer clic en Enviar, aceptas que los datos indicados arriba, incluidos el nombre y la versión de la aplicación y el sistema operativo%1, se nos envíen y que los almacenemos para responder a tu solicitud. Los datos viajan por una conexión cifrada y se tratan conforme a nuestra %2. Puedes retirar este consentimiento en cualquier momento con efecto para el futuro.</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <extracomment>Label of the e-mail field; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>Tu &amp;correo electrónico:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Opcional: para avisarte cuando esté resuelto</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Obligatorio: te respondemos por correo electrónico</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Grey text inside the empty e-mail field.</extracomment>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Opcional: para poder hacerte más preguntas</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Escribe una dirección de correo electrónico válida:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Escribe una dirección de correo electrónico válida o deja el campo vacío:</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Error al enviar el mensaje</translation>
    </message>
    <message>
        <source>No address is configured for sending messages.</source>
        <translation>No hay ninguna dirección configurada para enviar mensajes.</translation>
    </message>
    <message>
        <source>Messages are sent only over an encrypted connection (https). The configured address does not use one, so nothing was sent.</source>
        <translation>Los mensajes solo se envían a través de una conexión cifrada (https). La dirección configurada no la usa, así que no se envió nada.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>¡Gracias! Tu mensaje se ha enviado.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <translation>¡Gracias! Tu mensaje se ha enviado.

Las respuestas llegarán a: %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Mensaje enviado</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Enviando comentarios</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Enviando comentarios...</translation>
    </message>
    <message>
        <source>This copy of the program has no address to send messages to: what you write here cannot be sent.</source>
        <extracomment>Shown at the top of the feedback dialog, before the user writes anything.</extracomment>
        <translation>Esta copia del programa no tiene ninguna dirección a la que enviar mensajes: lo que escribas aquí no se puede enviar.</translation>
    </message>
</context>
<context>
    <name>FilePathDialogs</name>
    <message>
        <source>All supported files (%1)</source>
        <translation>Todos los archivos compatibles (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot create folder %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>No se pudo cargar %1: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Failed to create folder %1: %2</source>
        <translation>No se pudo crear la carpeta %1: %2</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>Please report to &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Comunícalo a &lt;a href=&quot;mailto:%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>Se produjo un error no controlado:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation>Se produjo una excepción no controlada:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Excepción crítica</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type.</source>
        <translation>Se produjo una excepción no controlada de tipo desconocido.</translation>
    </message>
    <message>
        <source>Please report this to %1.</source>
        <translation>Comunícalo a %1.</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nuevo proyecto</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Crear un proyecto nuevo</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>&amp;Abrir proyecto...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Abrir un proyecto existente</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Acerca de %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostrar información sobre la aplicación</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Documentación...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Tutoriales...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutoriales</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Acuerdos de licencia...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Acuerdos de licencia</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Agradecimientos...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Send feedback...</source>
        <translation>Enviar comentarios...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Enviar comentarios, sugerencias de funciones e informes de errores</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short toolbar label of &quot;Send feedback...&quot; (noun).</extracomment>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Menu entry: ends the program (verb). The status tip&apos;s %1 is the application&apos;s name.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Salir de %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>untitled document</source>
        <extracomment>Window menu entry of a window whose document has no file name yet.</extracomment>
        <translation>documento sin título</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Opening tutorials failed</source>
        <translation>No se pudieron abrir los tutoriales</translation>
    </message>
    <message>
        <source>No address is configured for the tutorials.</source>
        <translation>No hay ninguna dirección configurada para los tutoriales.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>Nombre del bit</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button under a column of bits: sets every bit.</extracomment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button under a column of bits: clears every bit.</extracomment>
        <translation>Ninguno</translation>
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
        <translation>El valor no puede estar vacío</translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Abrir selector de archivos</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>El valor debe ser un número decimal</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>Todos los tipos conocidos (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Abrir selector de archivos</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert to framework</source>
        <translation>Convertir a framework</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Convertir a framework:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Grey text inside the empty field that filters the list of frameworks.</extracomment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Actualizar los ajustes del proyecto a los valores recomendados</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Crear tu propio formato de datos...</translation>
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
        <translation>Ignorar en el proyecto</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>Ignorar siempre</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>No es un valor hexadecimal válido. Los caracteres permitidos son 0-9 y a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the required number of characters, %2 the number typed.</extracomment>
        <translation>El valor debe tener %1 caracteres hexadecimales (ahora: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of characters, %2 the number typed.</extracomment>
        <translation>Longitud mínima: %1 caracteres hexadecimales (ahora: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the greatest number of characters, %2 the number typed.</extracomment>
        <translation>Longitud máxima: %1 caracteres hexadecimales (ahora: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>El valor debe ser un número entero</translation>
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
        <translation>Ha ocurrido algo:</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Guardar proyecto</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Guardar el proyecto en el disco</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Guardar el proyecto con otro nombre</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu entry: closes the project&apos;s window (verb).</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Cerrar el proyecto</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>El documento se ha modificado.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>¿Quieres guardar los cambios?</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Abrir reciente</translation>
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
        <translation>la colección de preajustes de tipo «%1» no existe</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Abrir selector de archivos</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>El tamaño debe ser un número entero positivo</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>El valor debe ser un número entero positivo</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>Ignorar en el archivo</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>Ignorar siempre</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta could not be decompressed</source>
        <translation>no se pudo descomprimir el delta de bytes</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>la propiedad «%1» ya existe en el preajuste «%2»</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>la propiedad «%1» no existe en el preajuste «%2»</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>varios valores</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>Tipo de preajuste desconocido: «%1»</translation>
    </message>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>¡No se pudo leer la lista «%1» del XML!
(%2)</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Elemento de lista desconocido: «%1»</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>Número entero no válido: «%1»</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>Número entero sin signo no válido: «%1»</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>Número no válido: «%1»</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>Número entero no válido en la lista de enteros: «%1»</translation>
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
        <translation>no se encontró el preajuste de propiedades «%1» en «%2»</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>no se puede añadir un preajuste de propiedades sin nombre a la colección «%1»</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>el preajuste de propiedades «%1» ya existe en «%2»</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>una propiedad de referencia no puede ser NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>no se puede asignar el tipo «%1» a una propiedad de referencia de tipo «%2»</translation>
    </message>
</context>
<context>
    <name>PropertyStructFactory</name>
    <message>
        <source>PropertyStruct may not contain a preset property</source>
        <translation>PropertyStruct no puede contener una propiedad de preajuste</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Acceso directo</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>ya existe una colección de preajustes de tipo «%1»</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>los elementos están anidados a más de %1 niveles de profundidad</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: no serializer for its bytes</source>
        <translation>no se puede guardar la propiedad «%1»: no hay ningún serializador para sus bytes</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its list holds the negative number %2</source>
        <translation>no se puede guardar la propiedad «%1»: su lista contiene el número negativo %2</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>el elemento del índice %1 de la lista (etiqueta de elemento esperada: «%2») tiene un tipo incorrecto</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>no se puede añadir la propiedad a la lista (etiqueta de elemento esperada: «%1»): tipo incorrecto</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>se solicitó la propiedad no definida «%1»</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>la propiedad solicitada «%1» tiene un tipo incorrecto</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>la propiedad «%1» ya existe en la estructura «%2»</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>clave duplicada: «%1»</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>número mal formado: «%1»</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>valor booleano mal formado: «%1»</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>tipo de preajuste desconocido: «%1»</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>identificador negativo en la lista de enteros: «%1»</translation>
    </message>
    <message>
        <source>cannot create a list item of type &apos;%1&apos;</source>
        <translation>no se puede crear un elemento de lista de tipo «%1»</translation>
    </message>
    <message>
        <source>project file error: the text is %1 bytes long; texts of 2 GiB or more cannot be read</source>
        <translation>error en el archivo de proyecto: el texto ocupa %1 bytes; no se pueden leer textos de 2 GiB o más</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>el campo de encabezado «%1» está vacío</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>el campo de encabezado «%1» no es un número</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>el campo de encabezado «%1» está fuera de rango</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>el campo de encabezado «%1» debe ser al menos 1</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>error en el archivo de proyecto: %1 (en %2)</translation>
    </message>
    <message>
        <source>the root of a text property file must be a struct</source>
        <translation>la raíz de un archivo de propiedades de texto debe ser una estructura</translation>
    </message>
    <message>
        <source>cannot save the property &apos;%1&apos;: its value %2 is not a finite number</source>
        <translation>no se puede guardar la propiedad «%1»: su valor %2 no es un número finito</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>editor de propiedades: conflicto de tipos en la selección múltiple</translation>
    </message>
    <message>
        <source>a single value</source>
        <translation>un valor único</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>un indicador</translation>
    </message>
    <message>
        <source>unexpected end of file inside an object</source>
        <translation>fin de archivo inesperado dentro de un objeto</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <extracomment>%1 and %2 are kinds of entries: &quot;an object&quot;, &quot;a list&quot;, &quot;a single value&quot; or &quot;a flag&quot;.</extracomment>
        <translation>se esperaba %1 y se encontró %2</translation>
    </message>
    <message>
        <source>expected a name</source>
        <translation>se esperaba un nombre</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>se esperaba un valor</translation>
    </message>
    <message>
        <source>unterminated quoted string</source>
        <translation>cadena entre comillas sin terminar</translation>
    </message>
    <message>
        <source>unknown escape sequence</source>
        <translation>secuencia de escape desconocida</translation>
    </message>
    <message>
        <source>the header has not been read</source>
        <translation>el encabezado no se ha leído</translation>
    </message>
    <message>
        <source>unexpected end of file inside a list</source>
        <translation>fin de archivo inesperado dentro de una lista</translation>
    </message>
    <message>
        <source>unexpected content after the root object</source>
        <translation>contenido inesperado después del objeto raíz</translation>
    </message>
    <message>
        <source>maximum nesting depth exceeded</source>
        <translation>se superó la profundidad máxima de anidamiento</translation>
    </message>
    <message>
        <source>unbalanced or truncated braces</source>
        <translation>llaves desequilibradas o truncadas</translation>
    </message>
    <message>
        <source>malformed header: signature token must be &apos;!ptf-&lt;format&gt;&apos;</source>
        <translation>encabezado mal formado: la firma debe ser «!ptf-&lt;format&gt;»</translation>
    </message>
    <message>
        <source>file uses a newer, unknown text format</source>
        <translation>el archivo usa un formato de texto más reciente y desconocido</translation>
    </message>
    <message>
        <source>malformed header metadata (expected key=value)</source>
        <translation>metadatos de encabezado mal formados (se esperaba clave=valor)</translation>
    </message>
    <message>
        <source>header is missing the schema field</source>
        <translation>al encabezado le falta el campo «schema»</translation>
    </message>
</context>
<context>
    <name>RedirectGuard</name>
    <message>
        <source>The server redirected the request too often.</source>
        <translation>El servidor redirigió la solicitud demasiadas veces.</translation>
    </message>
    <message>
        <source>The server redirected the request to an address that is not allowed.</source>
        <translation>El servidor redirigió la solicitud a una dirección no permitida.</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>No address is configured for the update check.</source>
        <translation>No hay ninguna dirección configurada para buscar actualizaciones.</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>No se puede leer el canal de actualizaciones. (No es XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>No se puede leer el canal de actualizaciones. (No es RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>No se puede leer el canal de actualizaciones. (No se encontró ningún canal)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>No hay actualizaciones nuevas</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>No hay actualizaciones nuevas disponibles para %1</translation>
    </message>
</context>
<context>
    <name>WebServiceEntries</name>
    <message>
        <source>Not available: no web address is configured for this copy of the program.</source>
        <extracomment>Tooltip and status tip of a disabled Help menu entry (tutorials, feedback, update check, documentation) in a copy of the program that has no web address for it.</extracomment>
        <translation>No disponible: esta copia del programa no tiene configurada ninguna dirección web.</translation>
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
        <translation>Reducir</translation>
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
        <translation>Ajustar a la ventana</translation>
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
        <translation>reducir</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom tooltip, beside &quot;Ctrl 0&quot;: zooms so that the whole design fits the view.</extracomment>
        <translation>ajustar</translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>Zoom tooltip: turning the mouse wheel, after &quot;Alt+&quot;.</extracomment>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom tooltip, beside &quot;Alt+Scroll&quot;: zooms smoothly rather than in steps.</extracomment>
        <translation>continuo</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading of the keys that move the view in the zoom tooltip (noun).</extracomment>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>Zoom tooltip: the space bar, held while dragging.</extracomment>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Zoom tooltip: dragging with the mouse, after &quot;Space +&quot;.</extracomment>
        <translation>Arrastrar</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom tooltip, beside &quot;Space + Drag&quot;: moves the view.</extracomment>
        <translation>desplazar la vista</translation>
    </message>
</context>
</TS>
