<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Carpeta de trabajo</name>
    <message>
        <source>(sin HOME ni XDG_RUNTIME_DIR)</source>
        <translation>(no HOME nor XDG_RUNTIME_DIR)</translation>
    </message>
</context>
<context>
    <name>Decodificación</name>
    <message>
        <source>faltan las bibliotecas de FFmpeg</source>
        <translation>FFmpeg&apos;s libraries are missing</translation>
    </message>
    <message>
        <source>sin memoria</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>el sonido no tiene canales</source>
        <translation>the sound has no channels</translation>
    </message>
    <message>
        <source>la conversión a 16 bits falla</source>
        <translation>the conversion to 16 bits fails</translation>
    </message>
    <message>
        <source>el sonido se interrumpe a los %1 s</source>
        <translation>the sound breaks off at %1 s</translation>
    </message>
    <message>
        <source>no puedo leer su sonido</source>
        <translation>its sound cannot be read</translation>
    </message>
    <message>
        <source>no se ha podido decodificar ningún fragmento del sonido</source>
        <translation>no part of the sound could be decoded</translation>
    </message>
</context>
<context>
    <name>Ejemplos</name>
    <message>
        <source>Un tono de 440 Hz (La3)</source>
        <translation>A 440 Hz tone (La3)</translation>
    </message>
    <message>
        <source>Un acorde: Do, Mi y Sol</source>
        <translation>A chord: Do, Mi and Sol (C, E and G)</translation>
    </message>
    <message>
        <source>Un batido: 440 Hz y 444 Hz a la vez</source>
        <translation>Beats: 440 Hz and 444 Hz at once</translation>
    </message>
    <message>
        <source>Una onda cuadrada de 220 Hz</source>
        <translation>A 220 Hz square wave</translation>
    </message>
    <message>
        <source>Una nota que se apaga</source>
        <translation>A note that dies away</translation>
    </message>
    <message>
        <source>Dos canales: 440 Hz a la izquierda, 660 Hz a la derecha</source>
        <translation>Two channels: 440 Hz on the left, 660 Hz on the right</translation>
    </message>
    <message>
        <source>Un valor que no cabe en 8 bits: 200 se lee como -56</source>
        <translation>A value that does not fit in 8 bits: 200 reads as -56</translation>
    </message>
    <message>
        <source>Diente de sierra de 220 Hz: seis armónicos, amplitud 60/n</source>
        <translation>220 Hz sawtooth: six harmonics, amplitude 60/n</translation>
    </message>
    <message>
        <source>Onda cuadrada de 220 Hz: armónicos impares, amplitud 80/n</source>
        <translation>220 Hz square wave: odd harmonics, amplitude 80/n</translation>
    </message>
    <message>
        <source>La escala de Do mayor</source>
        <translation>The C major scale (Do mayor)</translation>
    </message>
    <message>
        <source>Una melodía corta con notas ligadas</source>
        <translation>A short melody with tied notes</translation>
    </message>
    <message>
        <source>Una onda cuadrada de 220,5 Hz (periodo de 50 muestras)</source>
        <translation>A 220.5 Hz square wave (period of 50 samples)</translation>
    </message>
    <message>
        <source>error de sintaxis</source>
        <translation>syntax error</translation>
    </message>
    <message>
        <source>error de cálculo</source>
        <translation>calculation error</translation>
    </message>
    <message>
        <source>mal formada</source>
        <translation>badly formed</translation>
    </message>
    <message>
        <source>mal escrita</source>
        <translation>badly written</translation>
    </message>
    <message>
        <source>ligada a la siguiente</source>
        <translation>tied to the next</translation>
    </message>
    <message>
        <source>Canal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>sonido uniforme</source>
        <translation>uniform sound</translation>
    </message>
    <message>
        <source>Frecuencia</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Amplitud</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>líneas</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>Estéreo</source>
        <translation>Stereo</translation>
    </message>
</context>
<context>
    <name>Espectro</name>
    <message>
        <source>Frecuencia: %1 Hz. | Nivel: %2 dB | %3</source>
        <translation>Frequency: %1 Hz. | Level: %2 dB | %3</translation>
    </message>
    <message>
        <source>Frecuencia (Hz)</source>
        <translation>Frequency (Hz)</translation>
    </message>
    <message>
        <source>Nivel (dB)</source>
        <translation>Level (dB)</translation>
    </message>
    <message>
        <source>Amplitud</source>
        <translation>Amplitude</translation>
    </message>
</context>
<context>
    <name>Espectrograma</name>
    <message>
        <source>Tiempo: %1 s | Frecuencia: %2 Hz | Nivel: %3 dB | %4</source>
        <translation>Time: %1 s | Frequency: %2 Hz | Level: %3 dB | %4</translation>
    </message>
    <message>
        <source>Tiempo: %1 s | Frecuencia: %2 Hz | Nivel: %3 dB | %4 | Altura tonal: sin tono</source>
        <translation>Time: %1 s | Frequency: %2 Hz | Level: %3 dB | %4 | Pitch: none</translation>
    </message>
    <message>
        <source>Tiempo: %1 s | Frecuencia: %2 Hz | Nivel: %3 dB | %4 | Altura tonal: %5 Hz %6</source>
        <translation>Time: %1 s | Frequency: %2 Hz | Level: %3 dB | %4 | Pitch: %5 Hz %6</translation>
    </message>
</context>
<context>
    <name>Formatos</name>
    <message>
        <source>%1, 1 canal, %2 Hz, %3 kb/s</source>
        <translation>%1, 1 channel, %2 Hz, %3 kb/s</translation>
    </message>
    <message>
        <source>%1, %2 canales, %3 Hz, %4 kb/s</source>
        <translation>%1, %2 channels, %3 Hz, %4 kb/s</translation>
    </message>
    <message>
        <source>%1, 1 canal, %2 Hz</source>
        <translation>%1, 1 channel, %2 Hz</translation>
    </message>
    <message>
        <source>%1, %2 canales, %3 Hz</source>
        <translation>%1, %2 channels, %3 Hz</translation>
    </message>
    <message>
        <source>coma flotante de %1 bits, 1 canal, %2 Hz</source>
        <translation>%1-bit floating point, 1 channel, %2 Hz</translation>
    </message>
    <message>
        <source>%1 bits, 1 canal, %2 Hz</source>
        <translation>%1 bits, 1 channel, %2 Hz</translation>
    </message>
    <message>
        <source>coma flotante de %1 bits, %2 canales, %3 Hz</source>
        <translation>%1-bit floating point, %2 channels, %3 Hz</translation>
    </message>
    <message>
        <source>%1 bits, %2 canales, %3 Hz</source>
        <translation>%1 bits, %2 channels, %3 Hz</translation>
    </message>
    <message>
        <source>%1 bits, 1 canal</source>
        <translation>%1 bits, 1 channel</translation>
    </message>
    <message>
        <source>%1 bits, 2 canales</source>
        <translation>%1 bits, 2 channels</translation>
    </message>
    <message>
        <source>%1 bits, canales 1 y 2</source>
        <translation>%1 bits, channels 1 and 2</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source>No puedo ABRIR el PORTAPAPELES.</source>
        <translation>Cannot OPEN the CLIPBOARD.</translation>
    </message>
    <message>
        <source>El valor ha de ser mayor que 0</source>
        <translation>The value must be greater than 0</translation>
    </message>
    <message>
        <source>¿Está seguro que quiere inicializar los datos?</source>
        <translation>Are you sure you want to reset the data?</translation>
    </message>
    <message>
        <source>ATENCIÓN</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>CANCELAR. Si continua perderá las modificaciones. ¿Continuar?</source>
        <translation>CANCEL. If you go on, the changes will be lost. Continue?</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Al pegar los datos del portapapeles se perderán los actuales  ¿Continuar?</source>
        <translation>Pasting the clipboard&apos;s data will lose the current data. Continue?</translation>
    </message>
    <message>
        <source>No hay datos en formato texto en el portapapeles</source>
        <translation>There is no text data on the clipboard</translation>
    </message>
    <message>
        <source>El valor ha de ser mayor o igual que 0 y menor que 1</source>
        <translation>The value must be greater than or equal to 0 and less than 1</translation>
    </message>
    <message>
        <source>¿Estás seguro que quieres sborrar todos los datos?</source>
        <translation>Are you sure you want to delete all the data?</translation>
    </message>
    <message>
        <source>¿Estás seguro que quieres pegar los datos del clipboard? Los datos actuales se perderán.</source>
        <translation>Are you sure you want to paste the clipboard&apos;s data? The current data will be lost.</translation>
    </message>
    <message>
        <source>No hatos de texto en el clipboard. No pudo pegar valores.</source>
        <translation>There is no text on the clipboard. No values could be pasted.</translation>
    </message>
    <message>
        <source>Hay una línea en la que no hay dos valores</source>
        <translation>A line does not hold two values</translation>
    </message>
    <message>
        <source>Error de cálculo en la celda</source>
        <translation>Calculation error in the cell</translation>
    </message>
    <message>
        <source>No hay datos en la línea 1</source>
        <translation>There is no data in line 1</translation>
    </message>
    <message>
        <source>Síntesis de un sonido mediante su contenido armónico</source>
        <translation>Synthesis of a sound from its harmonic content</translation>
    </message>
    <message>
        <source>Inicializa todas las variables</source>
        <translation>Resets every variable</translation>
    </message>
    <message>
        <source>Abrir y cargar un archivo del disco</source>
        <translation>Open and load a file from the disk</translation>
    </message>
    <message>
        <source>Guardar el archivo actual en el disco</source>
        <translation>Save the current file to the disk</translation>
    </message>
    <message>
        <source>Guardar el archivo con un nombre diferente</source>
        <translation>Save the file under another name</translation>
    </message>
    <message>
        <source>Imprime la imagen de la función de onda que aparece en la ventana</source>
        <translation>Prints the picture of the waveform shown in the window</translation>
    </message>
    <message>
        <source>Copia la imagen que aparece en la ventana en el portapapeles. Permite compartir la imagen con otras aplicaciones</source>
        <translation>Copies the picture shown in the window to the clipboard, to share it with other applications</translation>
    </message>
    <message>
        <source>Importa un archivo no .WAV que contiene sonido creado por un programa externo</source>
        <translation>Imports a file other than .WAV holding sound made by another program</translation>
    </message>
    <message>
        <source>Copia lo seleccionado a un buffer (y en el portapapeles) borrándolo de los datos actuales</source>
        <translation>Copies the selection to a buffer (and to the clipboard) and deletes it from the current data</translation>
    </message>
    <message>
        <source>Copia lo seleccionado a un buffer (y en el portapapeles)</source>
        <translation>Copies the selection to a buffer (and to the clipboard)</translation>
    </message>
    <message>
        <source>Pega el contenido del bufer en el punto de inserción. Se ofecen distintas opciones de pegado</source>
        <translation>Pastes the buffer&apos;s contents at the insertion point, with several ways of pasting</translation>
    </message>
    <message>
        <source>Se eliminan los datos seleccionados</source>
        <translation>Deletes the selected data</translation>
    </message>
    <message>
        <source>Se inserta un cierto espacio de silencio</source>
        <translation>Inserts a stretch of silence</translation>
    </message>
    <message>
        <source>Iniciar el registro de un sonido procedente de un micrófono o de la entrada de audio</source>
        <translation>Start recording a sound from a microphone or the audio input</translation>
    </message>
    <message>
        <source>Reproducir el sonido</source>
        <translation>Play the sound</translation>
    </message>
    <message>
        <source>Parar el proceso de registro o reproducción de sonido</source>
        <translation>Stop recording or playing the sound</translation>
    </message>
    <message>
        <source>Reproduce el sonido seleccionado en la parte RESUMEN. Se selecciona con el botón derecho del ratón</source>
        <translation>Plays the sound selected in the OVERVIEW strip. Select it with the right mouse button</translation>
    </message>
    <message>
        <source>Reproduce el archivo de sonido desde la muestra que se halla al principio de la ventana</source>
        <translation>Plays the sound file from the sample at the start of the window</translation>
    </message>
    <message>
        <source>Se sintetiza un sonido a partir de las amplitudes y las frecuencias introducidas (síntesis de Fourier)</source>
        <translation>Synthesizes a sound from the amplitudes and frequencies entered (Fourier synthesis)</translation>
    </message>
    <message>
        <source>Se calcula para el espacio seleccionado las amplitudes y las frecuencias de Fourier (análisis de Fourier)</source>
        <translation>Calculates the Fourier amplitudes and frequencies of the selected stretch (Fourier analysis)</translation>
    </message>
    <message>
        <source>Síntesis de un sonido definiendo los valores de la elongación a partir de funciones matemáticas: seno, coseno...</source>
        <translation>Synthesis of a sound by defining its displacement with mathematical functions: sine, cosine...</translation>
    </message>
    <message>
        <source>Modificar el formato de grabación 8-16 bits; mono-estereo; 11025-22050-44100 Hz.</source>
        <translation>Change the recording format: 8-16 bits; mono-stereo; 11025-22050-44100 Hz.</translation>
    </message>
    <message>
        <source>Modificar el formato de reproducción: 11025-22050-44100</source>
        <translation>Change the playback format: 11025-22050-44100</translation>
    </message>
    <message>
        <source>Modificar la presentación de la función de onda en pantalla: continua-discontinua, líneas...</source>
        <translation>Change how the waveform is drawn on the screen: continuous-dotted, lines...</translation>
    </message>
    <message>
        <source>Visualizar a partir de una determinada muestra o un instante de tiempo</source>
        <translation>Show from a given sample or instant of time</translation>
    </message>
    <message>
        <source>Seleccionar un intervalo de las muestras visibles mediante su valor</source>
        <translation>Select an interval of the visible samples by its values</translation>
    </message>
    <message>
        <source>Se accede al índice de la ayuda en línea</source>
        <translation>Opens the index of the online help</translation>
    </message>
    <message>
        <source>Información sobre el nombre del autor, el título del programa y la versión</source>
        <translation>Information on the author&apos;s name, the program&apos;s title and its version</translation>
    </message>
    <message>
        <source>Error número: </source>
        <translation>Error number: </translation>
    </message>
    <message>
        <source>Errors de disk i memòria</source>
        <translation>Disk and memory errors</translation>
    </message>
    <message>
        <source>Memoria insuficiente.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Imposible crear el archivo indicado.</source>
        <translation>The file cannot be created.</translation>
    </message>
    <message>
        <source>Se produce un error durante el proceso de escritura.</source>
        <translation>An error occurred while writing.</translation>
    </message>
    <message>
        <source>Se produce un error durante el proceso de escritura del TPCMFormato.</source>
        <translation>An error occurred while writing the format (TPCMFormato).</translation>
    </message>
    <message>
        <source>No es posible abrir el dispositivo de grabación. O no existe, o formato de grabación no soportado</source>
        <translation>The recording device cannot be opened. Either it does not exist or it does not support the recording format</translation>
    </message>
    <message>
        <source>Se ha terminado la capacidad del disco.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Imposible leer el archivo indicado.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>Éste no es un archivo RIFF.</source>
        <translation>This is not a RIFF file.</translation>
    </message>
    <message>
        <source>Éste no es un archivo WAVE.</source>
        <translation>This is not a WAVE file.</translation>
    </message>
    <message>
        <source>No encuentro la información de formato, fmt.</source>
        <translation>The format information, fmt, is missing.</translation>
    </message>
    <message>
        <source>Se ha producido un error durante el proceso de lectura del formato.</source>
        <translation>An error occurred while reading the format.</translation>
    </message>
    <message>
        <source>No encuentro la información de sonido, data.</source>
        <translation>The sound information, data, is missing.</translation>
    </message>
    <message>
        <source>No es posible abrir el dispositivo de reproducción. O no existe, o formato no soportado.</source>
        <translation>The playback device cannot be opened. Either it does not exist or it does not support the format.</translation>
    </message>
    <message>
        <source>Se ha producido un error durante el proceso de lectura del sonido.</source>
        <translation>An error occurred while reading the sound.</translation>
    </message>
    <message>
        <source>No puedo abrir el archivo.</source>
        <translation>Cannot open the file.</translation>
    </message>
    <message>
        <source>No puedo guardar el archivo.</source>
        <translation>Cannot save the file.</translation>
    </message>
    <message>
        <source>Este archivo no contiene información de sonido.</source>
        <translation>This file holds no sound information.</translation>
    </message>
    <message>
        <source>No puedo abrir el archivo donde guardar el sonido sintetizado.</source>
        <translation>Cannot open the file to save the synthesized sound in.</translation>
    </message>
    <message>
        <source>No puedo grabar el copyright en el archivo de síntesis de sonido.</source>
        <translation>Cannot write the copyright into the synthesized sound&apos;s file.</translation>
    </message>
    <message>
        <source>No puedo grabar la información de formato en el archivo de síntesis de sonido.</source>
        <translation>Cannot write the format information into the synthesized sound&apos;s file.</translation>
    </message>
    <message>
        <source>No puedo grabar los datos en el archivo de síntesis de sonido.</source>
        <translation>Cannot write the data into the synthesized sound&apos;s file.</translation>
    </message>
    <message>
        <source>Insuficiente espacio en disco para poder guardar el sonido a sintetizar. Disminuya el tiempo o libere espacio en el disco.</source>
        <translation>Not enough disk space to save the sound to synthesize. Shorten the time or free some disk space.</translation>
    </message>
    <message>
        <source>El tiempo de síntesis debe de ser mayor que 0.</source>
        <translation>The synthesis time must be greater than 0.</translation>
    </message>
    <message>
        <source>Debe de ser un número mayor o igual que 0.</source>
        <translation>It must be a number greater than or equal to 0.</translation>
    </message>
    <message>
        <source>Hay que introducir un número menor que el número total de muestras: </source>
        <translation>Enter a number less than the total number of samples: </translation>
    </message>
    <message>
        <source>Hay que introducir un número menor que el tiempo total de grabación: </source>
        <translation>Enter a number less than the total recording time: </translation>
    </message>
    <message>
        <source>Hay que introducir un número menor que el número total de bytes: </source>
        <translation>Enter a number less than the total number of bytes: </translation>
    </message>
    <message>
        <source>Insuficiente espacio en disco para poder guardar el sonido  Libere espacio en el disco.</source>
        <translation>Not enough disk space to save the sound. Free some disk space.</translation>
    </message>
    <message>
        <source>No puedo abrir el archivo origen del sonido a importar.</source>
        <translation>Cannot open the source file of the sound to import.</translation>
    </message>
    <message>
        <source>No puedo abrir el archivo donde guardar el sonido importado</source>
        <translation>Cannot open the file to save the imported sound in</translation>
    </message>
    <message>
        <source>No puedo grabar el copyright en el archivo de importación de sonido</source>
        <translation>Cannot write the copyright into the imported sound&apos;s file</translation>
    </message>
    <message>
        <source>No puedo grabar la información de formato en el archivo de importación de sonido.</source>
        <translation>Cannot write the format information into the imported sound&apos;s file.</translation>
    </message>
    <message>
        <source>No puedo grabar los datos en el archivo de importación de sonido.</source>
        <translation>Cannot write the data into the imported sound&apos;s file.</translation>
    </message>
    <message>
        <source>No dispongo del buffer de memoria necesario para el proceso de importación.</source>
        <translation>There is not enough memory for the import&apos;s buffer.</translation>
    </message>
    <message>
        <source>No puedo crear el archivo de intercambio para escribir los coeficientes de Fourier.</source>
        <translation>Cannot create the exchange file to write the Fourier coefficients in.</translation>
    </message>
    <message>
        <source>No puedo abrir el archivo de intercambio con los coeficientes de Fourier.</source>
        <translation>Cannot open the exchange file with the Fourier coefficients.</translation>
    </message>
    <message>
        <source>Debe introducir una función en el cuadro de edición Canal 1</source>
        <translation>Enter a function in the Channel 1 box</translation>
    </message>
    <message>
        <source>Debe introducir una función en el cuadro de edición Canal 2</source>
        <translation>Enter a function in the Channel 2 box</translation>
    </message>
    <message>
        <source>Error de sintaxis de la función del canal 1</source>
        <translation>Syntax error in the function of channel 1</translation>
    </message>
    <message>
        <source>Error de sintaxis de la función del canal 2</source>
        <translation>Syntax error in the function of channel 2</translation>
    </message>
    <message>
        <source>Error de cálculo de la función del canal 1</source>
        <translation>Calculation error in the function of channel 1</translation>
    </message>
    <message>
        <source>Error de cálculo de la función del canal 2</source>
        <translation>Calculation error in the function of channel 2</translation>
    </message>
    <message>
        <source>Proceso de síntesis interrumpido por el usuario</source>
        <translation>Synthesis interrupted by the user</translation>
    </message>
    <message>
        <source>INFORMACIÓN</source>
        <translation>INFORMATION</translation>
    </message>
    <message>
        <source>ZARPEL</source>
        <translation>ZARPEL</translation>
    </message>
    <message>
        <source>Es necessaria la presencia de un archivo el cual guardar</source>
        <translation>There must be a file to save</translation>
    </message>
    <message>
        <source>No se puede abandonar el programa durante un proceso de registro de sonido. Parar para salir</source>
        <translation>The program cannot be left while a sound is being recorded. Stop to quit</translation>
    </message>
    <message>
        <source>No se encuentra dispositivo de registro i/o reproducción de audio</source>
        <translation>No audio recording or playback device found</translation>
    </message>
    <message>
        <source>Importar archivo audio sintetizado mediante un lenguaje de programación</source>
        <translation>Import an audio file synthesized with a programming language</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Audio en forma de onda (*.wav)</source>
        <translation>Waveform audio (*.wav)</translation>
    </message>
    <message>
        <source>Abrir archivo audio en forma de onda</source>
        <translation>Open a waveform audio file</translation>
    </message>
    <message>
        <source>Audio en forma de onda</source>
        <translation>Waveform audio</translation>
    </message>
    <message>
        <source>Almacenar audio en forma de onda</source>
        <translation>Save waveform audio</translation>
    </message>
    <message>
        <source> muestras | Y: </source>
        <translation> samples | Y: </translation>
    </message>
    <message>
        <source> muestras | Tiempo: </source>
        <translation> samples | Time: </translation>
    </message>
    <message>
        <source> ms. | Frecuencia: </source>
        <translation> ms. | Frequency: </translation>
    </message>
    <message>
        <source>Frecuencia precisa: </source>
        <translation>Precise frequency: </translation>
    </message>
    <message>
        <source> muestras</source>
        <translation> samples</translation>
    </message>
    <message>
        <source> muestras | Xf: </source>
        <translation> samples | Xf: </translation>
    </message>
    <message>
        <source>Tiempo: </source>
        <translation>Time: </translation>
    </message>
    <message>
        <source> muestras | C1: </source>
        <translation> samples | C1: </translation>
    </message>
    <message>
        <source>Finalizado el proceso de registro. Se ha ocupado la mitad del espacio disponible en disco.</source>
        <translation>Recording finished: it has taken half of the free disk space.</translation>
    </message>
    <message>
        <source>Es necesario seleccionar una región de (sólo) uno de los dos canales para calcular los coeficientes de Fourier.</source>
        <translation>Select a region of (only) one of the two channels to calculate the Fourier coefficients.</translation>
    </message>
    <message>
        <source>Es necesario seleccionar como mínimo un intervalo de 2 muestras.</source>
        <translation>Select an interval of at least 2 samples.</translation>
    </message>
    <message>
        <source>Abriendo archivo. Calcula pantalla resumen. Si el archivo es grande puede tardar.</source>
        <translation>Opening the file and calculating the overview. A large file can take a while.</translation>
    </message>
    <message>
        <source>Registrando sonido a través de micrófono o de la entrada de audio.</source>
        <translation>Recording sound from the microphone or the audio input.</translation>
    </message>
    <message>
        <source>Reproduciendo el sonido.</source>
        <translation>Playing the sound.</translation>
    </message>
    <message>
        <source>Guardando el archivo de sonido en el disco.</source>
        <translation>Saving the sound file to the disk.</translation>
    </message>
    <message>
        <source>ESC interrumpir. Sintetizando sonido</source>
        <translation>ESC interrupts. Synthesizing the sound</translation>
    </message>
    <message>
        <source>Calculando ventana resumen</source>
        <translation>Calculating the overview</translation>
    </message>
    <message>
        <source>El valor no está en el rango de 1 a 200</source>
        <translation>The value is not in the range 1 to 200</translation>
    </message>
    <message>
        <source>El valor máximo del eje Y debe ser mayor que 1 y menor que 40000</source>
        <translation>The maximum of the Y axis must be greater than 1 and less than 40000</translation>
    </message>
    <message>
        <source>El valor máximo del eje X debe ser mayor que 1 y menor que 20000</source>
        <translation>The maximum of the X axis must be greater than 1 and less than 20000</translation>
    </message>
    <message>
        <source>Abandonar la aplicación </source>
        <translation>Quit the application </translation>
    </message>
    <message>
        <source>Ha habido modificaciones. ¿Desea guardar el archivo?</source>
        <translation>There have been changes. Do you want to save the file?</translation>
    </message>
    <message>
        <source>Questions YES NO CANCEL</source>
        <translation>Questions YES NO CANCEL</translation>
    </message>
    <message>
        <source>Este archivo tiene un tamaño de muestra no admitido (enteros de 8 a 32 bits, coma flotante de 32 o 64 bits). Bits por muestra: %1</source>
        <translation>This file has an unsupported sample size (integers of 8 to 32 bits, floating point of 32 or 64 bits). Bits per sample: %1</translation>
    </message>
    <message>
        <source>Este archivo tiene más canales de los admitidos (sólo mono o estéreo). Canales: %1</source>
        <translation>This file has more channels than supported (mono or stereo only). Channels: %1</translation>
    </message>
    <message>
        <source>Este archivo tiene una frecuencia de muestreo no admitida (de 1 a 1000000 muestras por segundo). Muestras por segundo: %1</source>
        <translation>This file has an unsupported sampling rate (1 to 1000000 samples per second). Samples per second: %1</translation>
    </message>
    <message>
        <source>Este archivo no tiene ningún canal de sonido (la información de formato indica 0 canales).</source>
        <translation>This file has no sound channel (the format information states 0 channels).</translation>
    </message>
    <message>
        <source>La información de formato, fmt, está incompleta (necesita al menos 16 bytes). Bytes: %1</source>
        <translation>The format information, fmt, is incomplete (it needs at least 16 bytes). Bytes: %1</translation>
    </message>
    <message>
        <source>Convirtiendo el archivo en una copia de trabajo</source>
        <translation>Converting the file into a working copy</translation>
    </message>
    <message>
        <source>Se muestra una copia convertida; el archivo original no cambia. Guardar como conserva la copia.</source>
        <translation>A converted copy is shown; the original file does not change. Save As keeps the copy.</translation>
    </message>
    <message>
        <source>No puedo escribir la copia convertida en el archivo de trabajo.</source>
        <translation>Cannot write the converted copy into the working file.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es un valor entero válido.</source>
        <translation>&apos;%1&apos; is not a valid integer.</translation>
    </message>
    <message>
        <source>El tempo de la partitura (tercera línea) ha de ser mayor que 0.</source>
        <translation>The score&apos;s tempo (third line) must be greater than 0.</translation>
    </message>
    <message>
        <source>La forma de onda de la partitura (primera línea) ha de ser 1 o 2.</source>
        <translation>The score&apos;s waveform (first line) must be 1 or 2.</translation>
    </message>
    <message>
        <source>La carpeta de trabajo pertenece a otro usuario o otros usuarios pueden escribir en ella; Tarvelo no la usa. Corrija sus permisos o indique otra con TARVELO_DIR: %1</source>
        <translation>The working folder belongs to another user or other users can write to it; Tarvelo does not use it. Correct its permissions or give another one with TARVELO_DIR: %1</translation>
    </message>
    <message>
        <source>No puedo crear la carpeta de trabajo. Indique una con TARVELO_DIR: %1</source>
        <translation>Cannot create the working folder. Give one with TARVELO_DIR: %1</translation>
    </message>
    <message>
        <source>La carpeta de trabajo está dentro de una carpeta que otros usuarios pueden cambiar; Tarvelo no la usa. Indique otra con TARVELO_DIR: %1</source>
        <translation>The working folder lies inside a folder that other users can change; Tarvelo does not use it. Give another one with TARVELO_DIR: %1</translation>
    </message>
    <message>
        <source>Se ha encontrado un sonido sin guardar de una sesión anterior que no se cerró normalmente.

Nombre: %1
Fecha: %2
Duración: %3

¿Desea recuperarlo? Sí: lo abre como sonido actual. No: lo borra. Cancelar: lo conserva para la próxima vez.</source>
        <translation>An unsaved sound was found from an earlier session that did not close normally.

Name: %1
Date: %2
Length: %3

Do you want to recover it? Yes: opens it as the current sound. No: deletes it. Cancel: keeps it for next time.</translation>
    </message>
    <message>
        <source>(sin nombre)</source>
        <translation>(untitled)</translation>
    </message>
    <message>
        <source>El archivo ha cambiado desde que se abrió; se muestra tal como está ahora: %1</source>
        <translation>The file has changed since it was opened; it is shown as it is now: %1</translation>
    </message>
    <message>
        <source>Archivo %1: %2 líneas. Se muestran las %3 primeras; al aceptar se importa el archivo entero.</source>
        <translation>File %1: %2 lines. The first %3 are shown; OK imports the whole file.</translation>
    </message>
    <message>
        <source>No puedo leer el archivo de texto.</source>
        <translation>Cannot read the text file.</translation>
    </message>
    <message>
        <source>Duración limitada a %1 ms por el tamaño máximo</source>
        <translation>Length limited to %1 ms by the maximum size</translation>
    </message>
    <message>
        <source>Ya existe un archivo llamado %1. ¿Desea reemplazarlo?</source>
        <translation>A file named %1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>%1 es un enlace simbólico. Por seguridad no se guarda nada a través de un enlace; elija otro nombre.</source>
        <translation>%1 is a symbolic link. For safety nothing is saved through a link; choose another name.</translation>
    </message>
    <message>
        <source>No puedo crear un archivo temporal en la carpeta de %1. No se ha guardado nada y el archivo anterior se conserva tal como estaba.</source>
        <translation>Cannot create a temporary file in the folder of %1. Nothing has been saved and the earlier file is kept as it was.</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal (es un dispositivo, una tubería o un socket) y no se lee.</source>
        <translation>%1 is not a regular file (it is a device, a pipe or a socket) and is not read.</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal (es una carpeta, un dispositivo o una tubería) y no se reemplaza.</source>
        <translation>%1 is not a regular file (it is a folder, a device or a pipe) and is not replaced.</translation>
    </message>
    <message>
        <source>No reconozco el formato del archivo &apos;%1&apos;: no es un archivo de sonido que sepa leer, o está dañado.</source>
        <translation>The format of the file &apos;%1&apos; is not recognised: it is not a sound file this program can read, or it is damaged.</translation>
    </message>
    <message>
        <source>El archivo &apos;%1&apos; no contiene ninguna pista de sonido.</source>
        <translation>The file &apos;%1&apos; holds no sound track.</translation>
    </message>
    <message>
        <source>El archivo &apos;%1&apos; contiene sonido en un formato que no sé decodificar: %2.</source>
        <translation>The file &apos;%1&apos; holds sound in a format this program cannot decode: %2.</translation>
    </message>
    <message>
        <source>El archivo &apos;%1&apos; está dañado o cortado: %2.</source>
        <translation>The file &apos;%1&apos; is damaged or cut short: %2.</translation>
    </message>
    <message>
        <source>El archivo &apos;%1&apos; tiene una frecuencia de muestreo no admitida (de 1 a 1000000 muestras por segundo): %2.</source>
        <translation>The file &apos;%1&apos; has an unsupported sampling rate (1 to 1000000 samples per second): %2.</translation>
    </message>
    <message>
        <source>El sonido del archivo &apos;%1&apos; es demasiado largo para una copia de trabajo WAV (más de 4 GB).</source>
        <translation>The sound of the file &apos;%1&apos; is too long for a WAV working copy (more than 4 GB).</translation>
    </message>
    <message>
        <source>La decodificación del archivo &apos;%1&apos; ha dejado de avanzar y se ha abandonado.</source>
        <translation>Decoding the file &apos;%1&apos; stopped making progress and was given up.</translation>
    </message>
    <message>
        <source>Decodificación del archivo &apos;%1&apos; interrumpida por el usuario.</source>
        <translation>Decoding of the file &apos;%1&apos; interrupted by the user.</translation>
    </message>
    <message>
        <source>Decodificando el archivo</source>
        <translation>Decoding the file</translation>
    </message>
    <message>
        <source>Se muestra una copia decodificada; el archivo original no cambia. Guardar como la conserva como WAV.</source>
        <translation>A decoded copy is shown; the original file does not change. Save As keeps it as WAV.</translation>
    </message>
    <message>
        <source>Editando el sonido</source>
        <translation>Editing the sound</translation>
    </message>
    <message>
        <source>Seleccione antes una parte del sonido.</source>
        <translation>Select a part of the sound first.</translation>
    </message>
    <message>
        <source>La selección queda fuera del sonido.</source>
        <translation>The selection lies outside the sound.</translation>
    </message>
    <message>
        <source>Edición interrumpida por el usuario. El sonido queda como estaba.</source>
        <translation>Edit interrupted by the user. The sound stays as it was.</translation>
    </message>
    <message>
        <source>El portapapeles de sonido está vacío.</source>
        <translation>The sound clipboard is empty.</translation>
    </message>
    <message>
        <source>No puedo leer el sonido a pegar.</source>
        <translation>Cannot read the sound to paste.</translation>
    </message>
    <message>
        <source>No puedo escribir el portapapeles de sonido.</source>
        <translation>Cannot write the sound clipboard.</translation>
    </message>
    <message>
        <source>El sonido resultante superaría el tamaño máximo de un archivo WAV.</source>
        <translation>The resulting sound would pass the maximum size of a WAV file.</translation>
    </message>
    <message>
        <source>La ganancia ha de ser un número entre -100 y 100 dB.</source>
        <translation>The gain must be a number between -100 and 100 dB.</translation>
    </message>
    <message>
        <source>El pico ha de ser un número entre -100 y 0 dBFS.</source>
        <translation>The peak must be a number between -100 and 0 dBFS.</translation>
    </message>
    <message>
        <source>No puedo guardar la selección en el archivo indicado.</source>
        <translation>Cannot save the selection in the file given.</translation>
    </message>
    <message>
        <source>Ganancia en dB</source>
        <translation>Gain in dB</translation>
    </message>
    <message>
        <source>Ganancia (dB):</source>
        <translation>Gain (dB):</translation>
    </message>
    <message>
        <source>Normalizar</source>
        <translation>Normalize</translation>
    </message>
    <message>
        <source>Pico (dBFS):</source>
        <translation>Peak (dBFS):</translation>
    </message>
    <message>
        <source>La grabación se ha interrumpido porque el dispositivo de grabación ha dejado de funcionar. Se conserva lo grabado hasta ese momento.</source>
        <translation>The recording stopped because the recording device stopped working. What was recorded until then is kept.</translation>
    </message>
    <message>
        <source>No es posible escuchar la entrada. O no existe el dispositivo de grabación, o no admite el formato elegido.</source>
        <translation>The input cannot be listened to. Either the recording device does not exist or it does not support the chosen format.</translation>
    </message>
    <message>
        <source>Se ha dejado de escuchar la entrada porque el dispositivo de grabación ha dejado de funcionar.</source>
        <translation>Listening to the input stopped because the recording device stopped working.</translation>
    </message>
    <message>
        <source>Grabado: %1 s | Escrito: %2 kB</source>
        <translation>Recorded: %1 s | Written: %2 kB</translation>
    </message>
    <message>
        <source>No puedo leer el sonido para analizarlo.</source>
        <translation>Cannot read the sound to analyse it.</translation>
    </message>
    <message>
        <source>No puedo escribir el archivo de la imagen.</source>
        <translation>Cannot write the picture&apos;s file.</translation>
    </message>
    <message>
        <source>Es necesario seleccionar como mínimo 2 muestras para calcular el espectro.</source>
        <translation>Select at least 2 samples to calculate the spectrum.</translation>
    </message>
    <message>
        <source>El tamaño de la ventana debe ser una potencia de 2 entre 256 y 65536.</source>
        <translation>The window size must be a power of 2 between 256 and 65536.</translation>
    </message>
    <message>
        <source>El salto debe estar entre 1 y el tamaño de la ventana.</source>
        <translation>The hop must be between 1 and the window size.</translation>
    </message>
    <message>
        <source>La frecuencia máxima debe ser mayor que 0 y no mayor que la mitad de la frecuencia de muestreo.</source>
        <translation>The top frequency must be greater than 0 and no greater than half the sampling rate.</translation>
    </message>
    <message>
        <source>En la entrada, %1 hay un número mal formateado.</source>
        <translation>Line %1 of the input holds a badly formatted number.</translation>
    </message>
    <message>
        <source>Nota: %1, %2, mal escrita</source>
        <translation>Note: %1, %2, badly written</translation>
    </message>
    <message>
        <source>Durada: %1, %2, mal escrita</source>
        <translation>Duration: %1, %2, badly written</translation>
    </message>
    <message>
        <source>Original: %1 | Copia: %2</source>
        <translation>Original: %1 | Copy: %2</translation>
    </message>
    <message>
        <source>La línea %1 de la partitura es demasiado larga (más de %2 caracteres); no puedo leerla.</source>
        <translation>Line %1 of the score is too long (more than %2 characters); it cannot be read.</translation>
    </message>
    <message>
        <source>El ancho y el alto de la imagen han de estar entre 1 y 16384 píxeles.</source>
        <translation>The picture&apos;s width and height must be between 1 and 16384 pixels.</translation>
    </message>
    <message>
        <source>Xi: %1 muestras</source>
        <translation>Xi: %1 samples</translation>
    </message>
    <message>
        <source>Xi: %1 muestras | Xf: %2 muestras</source>
        <translation>Xi: %1 samples | Xf: %2 samples</translation>
    </message>
    <message>
        <source>Xi: %1 muestras | Y: %2</source>
        <translation>Xi: %1 samples | Y: %2</translation>
    </message>
    <message>
        <source>Xi: %1 muestras | Y: %2 | Xf: %3 muestras | Y: %4</source>
        <translation>Xi: %1 samples | Y: %2 | Xf: %3 samples | Y: %4</translation>
    </message>
    <message>
        <source>Dx: %1 muestras | Tiempo: %2 ms. | Frecuencia: %3 Hz. | %4</source>
        <translation>Dx: %1 samples | Time: %2 ms. | Frequency: %3 Hz. | %4</translation>
    </message>
    <message>
        <source>Dx: %1 muestras | Tiempo: %2 ms. | Frecuencia: %3 Hz. | Frecuencia precisa: %4 Hz. | %5</source>
        <translation>Dx: %1 samples | Time: %2 ms. | Frequency: %3 Hz. | Precise frequency: %4 Hz. | %5</translation>
    </message>
    <message>
        <source>Tiempo: %1 ms. | X: %2 muestras | C1: %3</source>
        <translation>Time: %1 ms. | X: %2 samples | C1: %3</translation>
    </message>
    <message>
        <source>Tiempo: %1 ms. | X: %2 muestras | C1: %3 | C2: %4</source>
        <translation>Time: %1 ms. | X: %2 samples | C1: %3 | C2: %4</translation>
    </message>
    <message>
        <source>Preview | Tiempo: %1 ms. | X: %2 muestras</source>
        <translation>Preview | Time: %1 ms. | X: %2 samples</translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <translation>%1 %2%</translation>
    </message>
</context>
<context>
    <name>Recuperación</name>
    <message>
        <source>%d/%m/%Y %H:%M</source>
        <translation>%Y-%m-%d %H:%M</translation>
    </message>
</context>
</TS>
