<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QtWindowServices</name>
    <message>
        <source>Archivos de sonido (*.wav)|*.wav|</source>
        <translation>Sound files (*.wav)|*.wav|</translation>
    </message>
    <message>
        <source>Sonidos</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Abrir archivo de audio  en forma de onda - Tarvelo - Zarpel 96</source>
        <translation>Open a waveform audio file - Tarvelo - Zarpel 96</translation>
    </message>
    <message>
        <source>Archivo texto (*.txt)|*.txt|Todo tipo de archivo (*.*)|*.*|</source>
        <translation>Text file (*.txt)|*.txt|All files (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Importar archivo de audio sintetizado mediante un lenguaje de programación - Tarvelo - Zarpel 96</source>
        <translation>Import an audio file synthesized by a programming language - Tarvelo - Zarpel 96</translation>
    </message>
    <message>
        <source>Almacenar audio en forma de onda - Tarvelo - Zarpel 96</source>
        <translation>Store waveform audio - Tarvelo - Zarpel 96</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: tarvelo [ARCHIVO.wav | NOABOUT | --manual]
La ventana del programa para enseñar el sonido (su interfaz está en español, inglés o catalán).

  ARCHIVO.wav  abre este sonido tras el cuadro Acerca de
  NOABOUT      arranca sin el cuadro Acerca de
  --manual     arranca con el manual abierto (como lo abre F1)
  --version    escribe la versión y termina

tarvelo-cli ejecuta el mismo motor desde scripts; véase tarvelo-cli --help.
</source>
        <translation>Usage: tarvelo [FILE.wav | NOABOUT | --manual]
The sound teaching program&apos;s window (its interface is in Spanish, English or Catalan).

  FILE.wav   open this sound after the About box
  NOABOUT    start without the About box
  --manual   start with the manual open (as F1 opens it)
  --version  print the version and end

tarvelo-cli runs the same engine from scripts; see tarvelo-cli --help.
</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::EditLevelDialog</name>
    <message>
        <source>El nivel en decibelios, con coma o punto decimal</source>
        <translation>The level in decibels, with a decimal comma or point</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::EditMenu</name>
    <message>
        <source>Cor&amp;tar</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Copiar &amp;sonido</source>
        <translation>Copy &amp;Sound</translation>
    </message>
    <message>
        <source>&amp;Pegar</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Eliminar</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Recortar a la selección</source>
        <translation>Tri&amp;m to Selection</translation>
    </message>
    <message>
        <source>Si&amp;lenciar</source>
        <translation>Si&amp;lence</translation>
    </message>
    <message>
        <source>&amp;Fundido de entrada</source>
        <translation>&amp;Fade In</translation>
    </message>
    <message>
        <source>F&amp;undido de salida</source>
        <translation>Fade &amp;Out</translation>
    </message>
    <message>
        <source>&amp;Ganancia en dB…</source>
        <translation>&amp;Gain in dB…</translation>
    </message>
    <message>
        <source>&amp;Normalizar…</source>
        <translation>&amp;Normalize…</translation>
    </message>
    <message>
        <source>&amp;Invertir</source>
        <translation>&amp;Invert</translation>
    </message>
    <message>
        <source>Guardar selección &amp;como…</source>
        <translation>Save Selection &amp;As…</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::ExportPictureDialog</name>
    <message>
        <source>Exportar imagen</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>&amp;Examinar...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>&amp;Archivo:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>&amp;Tipo:</source>
        <translation>&amp;Type:</translation>
    </message>
    <message>
        <source> píxeles</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>A&amp;ncho:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>A&amp;lto:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>El archivo de la imagen; sin la extensión del tipo elegido, se le añade</source>
        <translation>The picture&apos;s file; the chosen type&apos;s extension is added when it lacks it</translation>
    </message>
    <message>
        <source>Elige el archivo de la imagen en un diálogo de archivos</source>
        <translation>Chooses the picture&apos;s file in a file dialog</translation>
    </message>
    <message>
        <source>PNG: una imagen de píxeles; SVG: un dibujo vectorial</source>
        <translation>PNG: a picture of pixels; SVG: a vector drawing</translation>
    </message>
    <message>
        <source>El ancho de la imagen en píxeles</source>
        <translation>The picture&apos;s width in pixels</translation>
    </message>
    <message>
        <source>El alto de la imagen en píxeles</source>
        <translation>The picture&apos;s height in pixels</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Imagen SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Escribe la imagen en el archivo</source>
        <translation>Writes the picture to the file</translation>
    </message>
    <message>
        <source>Cierra el cuadro sin escribir nada</source>
        <translation>Closes the box without writing anything</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::HelpWindow</name>
    <message>
        <source>Ayuda de Tarvelo</source>
        <translation>Tarvelo Help</translation>
    </message>
    <message>
        <source>&amp;Buscar:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>una palabra del manual</source>
        <translation>a word of the manual</translation>
    </message>
    <message>
        <source>Muestra en la lista las páginas que contienen la palabra y la marca en la página (Alt+B)</source>
        <translation>Lists the pages that contain the word and marks it on the page (Alt+S)</translation>
    </message>
    <message>
        <source>Contenido: pulse una página para leerla</source>
        <translation>Contents: click a page to read it</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Página del manual</source>
        <translation>Manual page</translation>
    </message>
    <message>
        <source>El texto de la página; Tab recorre sus enlaces</source>
        <translation>The page&apos;s text; Tab goes through its links</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormAbout</name>
    <message>
        <source>Acerca de Tarvelo</source>
        <translation>About Tarvelo</translation>
    </message>
    <message>
        <source>Tarvelo, versión 1: un diapasón y la onda que produce. Un clic, Intro o Escape cierra el cuadro.</source>
        <translation>Tarvelo, version 1: a tuning fork and the wave it makes. A click, Enter or Escape closes the box.</translation>
    </message>
    <message>
        <source>La versión del programa</source>
        <translation>The program&apos;s version</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormPrincipal</name>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Importar archivo no WAV</source>
        <translation>&amp;Import Non-WAV File</translation>
    </message>
    <message>
        <source>&amp;Guardar como</source>
        <translation>Save &amp;As</translation>
    </message>
    <message>
        <source>Im&amp;primir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Copiar en el portapapeles</source>
        <translation>&amp;Copy to Clipboard</translation>
    </message>
    <message>
        <source>Ejecutar: nuevo Tarvelo</source>
        <translation>Run: New Tarvelo</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Sonido mediante funciones &amp;matemáticas</source>
        <translation>Sound from &amp;Mathematical Functions</translation>
    </message>
    <message>
        <source>Sonido mediante &amp;parciales</source>
        <translation>Sound from &amp;Partials</translation>
    </message>
    <message>
        <source>Canción a partir de una partitura textual</source>
        <translation>Song from a Text Score</translation>
    </message>
    <message>
        <source>Cálculo coeficientes de Fourier</source>
        <translation>Fourier Coefficients</translation>
    </message>
    <message>
        <source>de &amp;presentación</source>
        <translation>&amp;Display</translation>
    </message>
    <message>
        <source>Ir a muestra nº</source>
        <translation>Go to Sample No.</translation>
    </message>
    <message>
        <source>&amp;Registrar</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>Reproducir &amp;toda la grabación</source>
        <translation>Play &amp;Whole Recording</translation>
    </message>
    <message>
        <source>Reproducir &amp;a partir de aquí</source>
        <translation>Play from &amp;Here</translation>
    </message>
    <message>
        <source>Reproducir &amp;selección resumen</source>
        <translation>Play &amp;Overview Selection</translation>
    </message>
    <message>
        <source>Reproducir en bucle</source>
        <translation>Play in a Loop</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Escuchar la entrada</source>
        <translation>Listen to the Input</translation>
    </message>
    <message>
        <source>&amp;Acerca de Tarvelo</source>
        <translation>&amp;About Tarvelo</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Espectro</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Espectrograma</source>
        <translation>Spectrogram</translation>
    </message>
    <message>
        <source>Altura tonal</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Parámetros del espectrograma...</source>
        <translation>Spectrogram Parameters...</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Exportar imagen…</source>
        <translation>Export Picture…</translation>
    </message>
    <message>
        <source>&amp;Sintetizar</source>
        <translation>&amp;Synthesize</translation>
    </message>
    <message>
        <source>&amp;Análisis</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>&amp;Opciones</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Gravadora</source>
        <translation>&amp;Recorder</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Vista del sonido</source>
        <translation>Sound view</translation>
    </message>
    <message>
        <source>La forma de onda de cada canal, con el resumen del sonido entero encima. Mayúsculas y una flecha mueven el final de la selección una columna, con Ctrl una décima de la vista; Escape la quita. La lectura de la selección se dice al cambiar.</source>
        <translation>The waveform of each channel, with the overview of the whole sound above it. Shift and an arrow move the selection&apos;s end by a column, with Ctrl by a tenth of the view; Escape removes it. The selection&apos;s read-out is spoken as it changes.</translation>
    </message>
    <message>
        <source>Menú principal</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Las órdenes del programa; Alt y la letra subrayada abren cada menú</source>
        <translation>The program&apos;s commands; Alt and the underlined letter open each menu</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Según el sistema</source>
        <translation>As the System</translation>
    </message>
    <message>
        <source>El idioma elegido se usará la próxima vez que abra Tarvelo.</source>
        <translation>The chosen language will be used the next time you open Tarvelo.</translation>
    </message>
    <message>
        <source>Barra de herramientas</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Botones de las órdenes más usadas; cada una está también en los menús</source>
        <translation>Buttons of the most used commands; each is also in the menus</translation>
    </message>
    <message>
        <source>Opciones de presentación</source>
        <translation>Display Options</translation>
    </message>
    <message>
        <source>Barra de estado</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Las dos líneas de estado del programa</source>
        <translation>The program&apos;s two status lines</translation>
    </message>
    <message>
        <source>La lectura del puntero o de la selección, o lo que el programa está haciendo y su progreso</source>
        <translation>The read-out of the pointer or of the selection, or what the program is doing and its progress</translation>
    </message>
    <message>
        <source>La segunda línea de la lectura de la selección: duración, frecuencia y nota; o el detalle de la tarea</source>
        <translation>The second line of the selection&apos;s read-out: duration, frequency and note; or the task&apos;s detail</translation>
    </message>
    <message>
        <source>Línea de estado %1</source>
        <translation>Status line %1</translation>
    </message>
    <message>
        <source>Línea de estado %1: %2</source>
        <translation>Status line %1: %2</translation>
    </message>
    <message>
        <source>Vista del sonido: %1</source>
        <translation>Sound view: %1</translation>
    </message>
</context>
</TS>
