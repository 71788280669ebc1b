/*
 * Holds the program's user-visible messages as numbered texts in one table, fills values into them
 * and shows them in message boxes. LoadMessageTable translates the texts into the chosen language
 * and has to run before the lookups return anything useful, and again after a change of language.
 * The lookups then find a text by its number in the table kept in ProgramState, and FillMessage
 * puts values in place of its %1, %2 markers. ErrorText joins the two steps for refused files,
 * taking the values from the current document. The box functions at the end pass the finished text
 * to state.host, which they use without a check, so a host must be set before they are called.
 */
#include "program/message_table.h"

#include "program/program_state.h"

namespace tarvelo {

// The caption is built from constants and not looked up in the message table, so it reads the same
// in every language and works before any table is loaded.
std::string AboutCaption() { return std::string(kAuthorAddress) + " - v: 31 - 01/10/2020"; }

// Texts are translated here, once, and stored ready to show; later lookups do no translation, so a
// language switch takes effect only when this runs again. The slots must already exist up to the
// highest number used below, because nothing here makes the table larger. Where a text has markers
// such as %1, the translation must keep them, or the value never reaches the user.
void LoadMessageTable(MessageTable& table, Language language) {
  // Clearing first means that a number without a text below ends up empty, not with something left
  // from an earlier load. It empties the strings but keeps the slots, so their count stays the
  // same.
  for (auto& slot : table.slots) slot.clear();
  // Stores one translated text under its number. The number is used as an index without a range
  // check, so a new number has to fit the table's size. Setting the same number twice keeps the
  // later text and gives no warning, so pick a free one. The same text may stand under two
  // numbers, as 10 and 86 do, and each has to be changed on its own.
  const auto set = [&](int n, CatalogueText text) { table.slots[std::size_t(n)] = Translate(language, text); };
  set(4, TR_TEXT("Mensajes", "No puedo ABRIR el PORTAPAPELES."));
  set(10, TR_TEXT("Mensajes", "El valor ha de ser mayor que 0"));
  set(42, TR_TEXT("Mensajes", "¿Está seguro que quiere inicializar los datos?"));
  set(43, TR_TEXT("Mensajes", "ATENCIÓN"));
  set(44, TR_TEXT("Mensajes", "CANCELAR. Si continua perderá las modificaciones. ¿Continuar?"));
  set(45, TR_TEXT("Mensajes", "ERROR"));
  set(84, TR_TEXT("Mensajes", "Al pegar los datos del portapapeles se perderán los actuales  ¿Continuar?"));
  set(85, TR_TEXT("Mensajes", "No hay datos en formato texto en el portapapeles"));
  set(86, TR_TEXT("Mensajes", "El valor ha de ser mayor que 0"));
  set(87, TR_TEXT("Mensajes", "El valor ha de ser mayor o igual que 0 y menor que 1"));
  set(224, TR_TEXT("Mensajes", "¿Estás seguro que quieres sborrar todos los datos?"));
  set(225, TR_TEXT("Mensajes", "¿Estás seguro que quieres pegar los datos del clipboard? Los datos actuales se perderán."));
  set(226, TR_TEXT("Mensajes", "No hatos de texto en el clipboard. No pudo pegar valores."));
  set(227, TR_TEXT("Mensajes", "Hay una línea en la que no hay dos valores"));
  set(228, TR_TEXT("Mensajes", "Error de cálculo en la celda"));
  set(1230, TR_TEXT("Mensajes", "No hay datos en la línea 1"));
  set(1231, TR_TEXT("Mensajes", "Síntesis de un sonido mediante su contenido armónico"));
  set(1101, TR_TEXT("Mensajes", "Inicializa todas las variables"));
  set(1102, TR_TEXT("Mensajes", "Abrir y cargar un archivo del disco"));
  set(1103, TR_TEXT("Mensajes", "Guardar el archivo actual en el disco"));
  set(1104, TR_TEXT("Mensajes", "Guardar el archivo con un nombre diferente"));
  set(1105, TR_TEXT("Mensajes", "Imprime la imagen de la función de onda que aparece en la ventana"));
  set(1106, TR_TEXT("Mensajes", "Copia la imagen que aparece en la ventana en el portapapeles. Permite compartir la imagen con otras "
      "aplicaciones"));
  set(1107, TR_TEXT("Mensajes", "Importa un archivo no .WAV que contiene sonido creado por un programa externo"));
  set(1201, TR_TEXT("Mensajes", "Copia lo seleccionado a un buffer (y en el portapapeles) borrándolo de los datos actuales"));
  set(1202, TR_TEXT("Mensajes", "Copia lo seleccionado a un buffer (y en el portapapeles)"));
  set(1203, TR_TEXT("Mensajes", "Pega el contenido del bufer en el punto de inserción. Se ofecen distintas opciones de pegado"));
  set(1204, TR_TEXT("Mensajes", "Se eliminan los datos seleccionados"));
  set(1205, TR_TEXT("Mensajes", "Se inserta un cierto espacio de silencio"));
  set(1301, TR_TEXT("Mensajes", "Iniciar el registro de un sonido procedente de un micrófono o de la entrada de audio"));
  set(1302, TR_TEXT("Mensajes", "Reproducir el sonido"));
  set(1303, TR_TEXT("Mensajes", "Parar el proceso de registro o reproducción de sonido"));
  set(1304, TR_TEXT("Mensajes", "Reproduce el sonido seleccionado en la parte RESUMEN. Se selecciona con el botón derecho del ratón"));
  set(1305, TR_TEXT("Mensajes", "Reproduce el archivo de sonido desde la muestra que se halla al principio de la ventana"));
  set(1401, TR_TEXT("Mensajes", "Se sintetiza un sonido a partir de las amplitudes y las frecuencias introducidas (síntesis de Fourier)"));
  set(1402, TR_TEXT("Mensajes", "Se calcula para el espacio seleccionado las amplitudes y las frecuencias de Fourier (análisis de Fourier)"));
  set(1403, TR_TEXT("Mensajes", "Síntesis de un sonido definiendo los valores de la elongación a partir de funciones matemáticas: seno, "
      "coseno..."));
  set(1501, TR_TEXT("Mensajes", "Modificar el formato de grabación 8-16 bits; mono-estereo; 11025-22050-44100 Hz."));
  set(1502, TR_TEXT("Mensajes", "Modificar el formato de reproducción: 11025-22050-44100"));
  set(1503, TR_TEXT("Mensajes", "Modificar la presentación de la función de onda en pantalla: continua-discontinua, líneas..."));
  set(1504, TR_TEXT("Mensajes", "Visualizar a partir de una determinada muestra o un instante de tiempo"));
  set(1505, TR_TEXT("Mensajes", "Seleccionar un intervalo de las muestras visibles mediante su valor"));
  set(1901, TR_TEXT("Mensajes", "Se accede al índice de la ayuda en línea"));
  set(1902, TR_TEXT("Mensajes", "Información sobre el nombre del autor, el título del programa y la versión"));
  set(1998, TR_TEXT("Mensajes", "ERROR"));
  set(1999, TR_TEXT("Mensajes", "Error número: "));
  set(2000, TR_TEXT("Mensajes", "Errors de disk i memòria"));
  set(2001, TR_TEXT("Mensajes", "Memoria insuficiente."));
  set(2002, TR_TEXT("Mensajes", "Imposible crear el archivo indicado."));
  set(2003, TR_TEXT("Mensajes", "Se produce un error durante el proceso de escritura."));
  set(2004, TR_TEXT("Mensajes", "Se produce un error durante el proceso de escritura del TPCMFormato."));
  set(2005, TR_TEXT("Mensajes", "No es posible abrir el dispositivo de grabación. O no existe, o formato de grabación no soportado"));
  set(2006, TR_TEXT("Mensajes", "Se ha terminado la capacidad del disco."));
  set(2007, TR_TEXT("Mensajes", "Imposible leer el archivo indicado."));
  set(2008, TR_TEXT("Mensajes", "Éste no es un archivo RIFF."));
  set(2009, TR_TEXT("Mensajes", "Éste no es un archivo WAVE."));
  set(2010, TR_TEXT("Mensajes", "No encuentro la información de formato, fmt."));
  set(2011, TR_TEXT("Mensajes", "Se ha producido un error durante el proceso de lectura del formato."));
  set(2012, TR_TEXT("Mensajes", "No encuentro la información de sonido, data."));
  set(2013, TR_TEXT("Mensajes", "No es posible abrir el dispositivo de reproducción. O no existe, o formato no soportado."));
  set(2014, TR_TEXT("Mensajes", "Se ha producido un error durante el proceso de lectura del sonido."));
  set(2015, TR_TEXT("Mensajes", "No puedo abrir el archivo."));
  set(2016, TR_TEXT("Mensajes", "No puedo guardar el archivo."));
  set(2017, TR_TEXT("Mensajes", "Este archivo no contiene información de sonido."));
  set(2018, TR_TEXT("Mensajes", "No puedo abrir el archivo donde guardar el sonido sintetizado."));
  set(2019, TR_TEXT("Mensajes", "No puedo grabar el copyright en el archivo de síntesis de sonido."));
  set(2020, TR_TEXT("Mensajes", "No puedo grabar la información de formato en el archivo de síntesis de sonido."));
  set(2021, TR_TEXT("Mensajes", "No puedo grabar los datos en el archivo de síntesis de sonido."));
  set(2022, TR_TEXT("Mensajes", "Insuficiente espacio en disco para poder guardar el sonido a sintetizar. Disminuya el tiempo o libere espacio "
      "en el disco."));
  set(2023, TR_TEXT("Mensajes", "El tiempo de síntesis debe de ser mayor que 0."));
  set(2024, TR_TEXT("Mensajes", "Debe de ser un número mayor o igual que 0."));
  set(2025, TR_TEXT("Mensajes", "Hay que introducir un número menor que el número total de muestras: "));
  set(2026, TR_TEXT("Mensajes", "Hay que introducir un número menor que el tiempo total de grabación: "));
  set(2027, TR_TEXT("Mensajes", "Hay que introducir un número menor que el número total de bytes: "));
  set(2028, TR_TEXT("Mensajes", "Insuficiente espacio en disco para poder guardar el sonido  Libere espacio en el disco."));
  set(2029, TR_TEXT("Mensajes", "No puedo abrir el archivo origen del sonido a importar."));
  set(2030, TR_TEXT("Mensajes", "No puedo abrir el archivo donde guardar el sonido importado"));
  set(2031, TR_TEXT("Mensajes", "No puedo grabar el copyright en el archivo de importación de sonido"));
  set(2032, TR_TEXT("Mensajes", "No puedo grabar la información de formato en el archivo de importación de sonido."));
  set(2033, TR_TEXT("Mensajes", "No puedo grabar los datos en el archivo de importación de sonido."));
  set(2034, TR_TEXT("Mensajes", "No dispongo del buffer de memoria necesario para el proceso de importación."));
  set(2035, TR_TEXT("Mensajes", "No puedo crear el archivo de intercambio para escribir los coeficientes de Fourier."));
  set(2036, TR_TEXT("Mensajes", "No puedo abrir el archivo de intercambio con los coeficientes de Fourier."));
  set(2037, TR_TEXT("Mensajes", "Debe introducir una función en el cuadro de edición Canal 1"));
  set(2038, TR_TEXT("Mensajes", "Debe introducir una función en el cuadro de edición Canal 2"));
  set(2039, TR_TEXT("Mensajes", "Error de sintaxis de la función del canal 1"));
  set(2040, TR_TEXT("Mensajes", "Error de sintaxis de la función del canal 2"));
  set(2041, TR_TEXT("Mensajes", "Error de cálculo de la función del canal 1"));
  set(2042, TR_TEXT("Mensajes", "Error de cálculo de la función del canal 2"));
  set(2043, TR_TEXT("Mensajes", "Proceso de síntesis interrumpido por el usuario"));
  set(2500, TR_TEXT("Mensajes", "INFORMACIÓN"));
  set(2501, TR_TEXT("Mensajes", "ZARPEL"));
  set(2502, TR_TEXT("Mensajes", "Es necessaria la presencia de un archivo el cual guardar"));
  set(2503, TR_TEXT("Mensajes", "No se puede abandonar el programa durante un proceso de registro de sonido. Parar para salir"));
  set(2504, TR_TEXT("Mensajes", "No se encuentra dispositivo de registro i/o reproducción de audio"));
  // A name and an address: the same in every language.
  table.slots[2505] = std::string("ZARPEL: Tarvelo - ") + kAuthorAddress;
  set(2506, TR_TEXT("Mensajes", "Importar archivo audio sintetizado mediante un lenguaje de programación"));
  set(2507, TR_TEXT("Mensajes", "Todos los archivos (*.*)"));
  set(2508, TR_TEXT("Mensajes", "Audio en forma de onda (*.wav)"));
  set(2509, TR_TEXT("Mensajes", "Abrir archivo audio en forma de onda"));
  set(2510, TR_TEXT("Mensajes", "Audio en forma de onda"));
  set(2511, TR_TEXT("Mensajes", "Almacenar audio en forma de onda"));
  set(2512, TR_TEXT("Mensajes", " muestras | Y: "));
  set(2513, TR_TEXT("Mensajes", " muestras | Tiempo: "));
  set(2514, TR_TEXT("Mensajes", " ms. | Frecuencia: "));
  set(2515, TR_TEXT("Mensajes", "Frecuencia precisa: "));
  set(2516, TR_TEXT("Mensajes", " muestras"));
  set(2517, TR_TEXT("Mensajes", " muestras | Xf: "));
  set(2518, TR_TEXT("Mensajes", "Tiempo: "));
  set(2519, TR_TEXT("Mensajes", " muestras | C1: "));
  set(2520, TR_TEXT("Mensajes", "Finalizado el proceso de registro. Se ha ocupado la mitad del espacio disponible en disco."));
  set(2521, TR_TEXT("Mensajes", "Es necesario seleccionar una región de (sólo) uno de los dos canales para calcular los coeficientes de Fourier."));
  set(2522, TR_TEXT("Mensajes", "Es necesario seleccionar como mínimo un intervalo de 2 muestras."));
  set(2523, TR_TEXT("Mensajes", "Abriendo archivo. Calcula pantalla resumen. Si el archivo es grande puede tardar."));
  set(2524, TR_TEXT("Mensajes", "Registrando sonido a través de micrófono o de la entrada de audio."));
  set(2525, TR_TEXT("Mensajes", "Reproduciendo el sonido."));
  set(2526, TR_TEXT("Mensajes", "Guardando el archivo de sonido en el disco."));
  set(2527, TR_TEXT("Mensajes", "ESC interrumpir. Sintetizando sonido"));
  set(2528, TR_TEXT("Mensajes", "Calculando ventana resumen"));
  set(2529, TR_TEXT("Mensajes", "El valor no está en el rango de 1 a 200"));
  set(2601, TR_TEXT("Mensajes", "El valor máximo del eje Y debe ser mayor que 1 y menor que 40000"));
  set(2602, TR_TEXT("Mensajes", "El valor máximo del eje X debe ser mayor que 1 y menor que 20000"));
  set(2998, TR_TEXT("Mensajes", "Abandonar la aplicación "));
  set(2999, TR_TEXT("Mensajes", "Ha habido modificaciones. ¿Desea guardar el archivo?"));
  set(3000, TR_TEXT("Mensajes", "Questions YES NO CANCEL"));
  // Files this program refuses instead of showing them wrongly; the report gives the value.
  set(kMessageUnsupportedSampleSize, TR_TEXT("Mensajes", "Este archivo tiene un tamaño de muestra no admitido (enteros de 8 a 32 bits, coma flotante de 32 o 64 "
      "bits). Bits por muestra: %1"));
  set(kMessageUnsupportedChannels, TR_TEXT("Mensajes", "Este archivo tiene más canales de los admitidos (sólo mono o estéreo). Canales: %1"));
  set(kMessageUnsupportedRate, TR_TEXT("Mensajes", "Este archivo tiene una frecuencia de muestreo no admitida (de 1 a 1000000 muestras por segundo). "
      "Muestras por segundo: %1"));
  set(kMessageNoChannels, TR_TEXT("Mensajes", "Este archivo no tiene ningún canal de sonido (la información de formato indica 0 canales)."));
  set(kMessageShortFormat, TR_TEXT("Mensajes", "La información de formato, fmt, está incompleta (necesita al menos 16 bytes). Bytes: %1"));
  set(kMessageConversionProgress, TR_TEXT("Mensajes", "Convirtiendo el archivo en una copia de trabajo"));
  set(kMessageConverted, TR_TEXT("Mensajes", "Se muestra una copia convertida; el archivo original no cambia. Guardar como conserva la copia."));
  set(kMessageConversionNotWritten, TR_TEXT("Mensajes", "No puedo escribir la copia convertida en el archivo de trabajo."));
  set(kMessageNotAnInteger, TR_TEXT("Mensajes", "'%1' no es un valor entero válido."));
  set(kMessageScoreTempo, TR_TEXT("Mensajes", "El tempo de la partitura (tercera línea) ha de ser mayor que 0."));
  set(kMessageScoreWaveform, TR_TEXT("Mensajes", "La forma de onda de la partitura (primera línea) ha de ser 1 o 2."));
  set(kMessageWorkingFolderNotOwn, TR_TEXT("Mensajes", "La carpeta de trabajo pertenece a otro usuario o otros usuarios pueden escribir en ella; Tarvelo no "
      "la usa. Corrija sus permisos o indique otra con TARVELO_DIR: %1"));
  set(kMessageWorkingFolderNotMade, TR_TEXT("Mensajes", "No puedo crear la carpeta de trabajo. Indique una con TARVELO_DIR: %1"));
  set(kMessageWorkingFolderParentShared, TR_TEXT("Mensajes", "La carpeta de trabajo está dentro de una carpeta que otros usuarios pueden cambiar; Tarvelo no la usa. "
      "Indique otra con TARVELO_DIR: %1"));
  set(kMessageLeftOverSound, TR_TEXT("Mensajes", "Se ha encontrado un sonido sin guardar de una sesión anterior que no se cerró normalmente.\n\n"
      "Nombre: %1\nFecha: %2\nDuración: %3\n\n"
      "¿Desea recuperarlo? Sí: lo abre como sonido actual. No: lo borra. Cancelar: lo conserva para la próxima vez."));
  set(kMessageLeftOverNoName, TR_TEXT("Mensajes", "(sin nombre)"));
  set(kMessageUndoFileChanged, TR_TEXT("Mensajes", "El archivo ha cambiado desde que se abrió; se muestra tal como está ahora: %1"));
  // A text file too long for a dialog's text box, and a text file that cannot be read.
  set(kMessageLargeTextShown, TR_TEXT("Mensajes", "Archivo %1: %2 líneas. Se muestran las %3 primeras; al aceptar se importa el archivo entero."));
  set(kMessageTextNotRead, TR_TEXT("Mensajes", "No puedo leer el archivo de texto."));
  set(kMessageLengthLimited, TR_TEXT("Mensajes", "Duración limitada a %1 ms por el tamaño máximo"));
  set(kMessageReplaceQuestion, TR_TEXT("Mensajes", "Ya existe un archivo llamado %1. ¿Desea reemplazarlo?"));
  set(kMessageLinkRefused, TR_TEXT("Mensajes", "%1 es un enlace simbólico. Por seguridad no se guarda nada a través de un enlace; elija otro nombre."));
  set(kMessageNoTemporaryFile, TR_TEXT("Mensajes", "No puedo crear un archivo temporal en la carpeta de %1. No se ha guardado nada y el archivo anterior "
      "se conserva tal como estaba."));
  set(kMessageInputNotRegular, TR_TEXT("Mensajes", "%1 no es un archivo normal (es un dispositivo, una tubería o un socket) y no se lee."));
  set(kMessageOutputNotRegular, TR_TEXT("Mensajes", "%1 no es un archivo normal (es una carpeta, un dispositivo o una tubería) y no se reemplaza."));
  set(kMessageDecodeUnknownFormat, TR_TEXT("Mensajes", "No reconozco el formato del archivo '%1': no es un archivo de sonido que sepa leer, o está dañado."));
  set(kMessageDecodeNoAudio, TR_TEXT("Mensajes", "El archivo '%1' no contiene ninguna pista de sonido."));
  set(kMessageDecodeNoDecoder, TR_TEXT("Mensajes", "El archivo '%1' contiene sonido en un formato que no sé decodificar: %2."));
  set(kMessageDecodeDamaged, TR_TEXT("Mensajes", "El archivo '%1' está dañado o cortado: %2."));
  set(kMessageDecodeRate, TR_TEXT("Mensajes", "El archivo '%1' tiene una frecuencia de muestreo no admitida (de 1 a 1000000 muestras por segundo): %2."));
  set(kMessageDecodeTooLong, TR_TEXT("Mensajes", "El sonido del archivo '%1' es demasiado largo para una copia de trabajo WAV (más de 4 GB)."));
  set(kMessageDecodeStalled, TR_TEXT("Mensajes", "La decodificación del archivo '%1' ha dejado de avanzar y se ha abandonado."));
  set(kMessageDecodeInterrupted, TR_TEXT("Mensajes", "Decodificación del archivo '%1' interrumpida por el usuario."));
  set(kMessageDecodeProgress, TR_TEXT("Mensajes", "Decodificando el archivo"));
  set(kMessageDecoded, TR_TEXT("Mensajes", "Se muestra una copia decodificada; el archivo original no cambia. Guardar como la conserva como WAV."));
  set(kMessageEditProgress, TR_TEXT("Mensajes", "Editando el sonido"));
  set(kMessageEditEmptyRange, TR_TEXT("Mensajes", "Seleccione antes una parte del sonido."));
  set(kMessageEditOutsideSound, TR_TEXT("Mensajes", "La selección queda fuera del sonido."));
  set(kMessageEditAborted, TR_TEXT("Mensajes", "Edición interrumpida por el usuario. El sonido queda como estaba."));
  set(kMessageClipboardEmpty, TR_TEXT("Mensajes", "El portapapeles de sonido está vacío."));
  set(kMessageClipboardNotRead, TR_TEXT("Mensajes", "No puedo leer el sonido a pegar."));
  set(kMessageClipboardNotWritten, TR_TEXT("Mensajes", "No puedo escribir el portapapeles de sonido."));
  set(kMessageEditTooLong, TR_TEXT("Mensajes", "El sonido resultante superaría el tamaño máximo de un archivo WAV."));
  set(kMessageGainOutOfRange, TR_TEXT("Mensajes", "La ganancia ha de ser un número entre -100 y 100 dB."));
  set(kMessagePeakOutOfRange, TR_TEXT("Mensajes", "El pico ha de ser un número entre -100 y 0 dBFS."));
  set(kMessageSelectionNotSaved, TR_TEXT("Mensajes", "No puedo guardar la selección en el archivo indicado."));
  set(kMessageGainCaption, TR_TEXT("Mensajes", "Ganancia en dB"));
  set(kMessageGainLabel, TR_TEXT("Mensajes", "Ganancia (dB):"));
  set(kMessageNormalizeCaption, TR_TEXT("Mensajes", "Normalizar"));
  set(kMessageNormalizeLabel, TR_TEXT("Mensajes", "Pico (dBFS):"));
  set(kMessageRecordingCutShort, TR_TEXT("Mensajes", "La grabación se ha interrumpido porque el dispositivo de grabación ha dejado de funcionar. "
      "Se conserva lo grabado hasta ese momento."));
  set(kMessageListeningNotOpened, TR_TEXT("Mensajes", "No es posible escuchar la entrada. O no existe el dispositivo de grabación, o no admite el formato "
      "elegido."));
  set(kMessageListeningCutShort, TR_TEXT("Mensajes", "Se ha dejado de escuchar la entrada porque el dispositivo de grabación ha dejado de funcionar."));
  set(kMessageRecordingProgress, TR_TEXT("Mensajes", "Grabado: %1 s | Escrito: %2 kB"));
  set(kMessageAnalysisNotRead, TR_TEXT("Mensajes", "No puedo leer el sonido para analizarlo."));
  set(kMessagePictureNotWritten, TR_TEXT("Mensajes", "No puedo escribir el archivo de la imagen."));
  set(kMessageSpectrumTooShort, TR_TEXT("Mensajes", "Es necesario seleccionar como mínimo 2 muestras para calcular el espectro."));
  set(kMessageSpectrogramSize, TR_TEXT("Mensajes", "El tamaño de la ventana debe ser una potencia de 2 entre 256 y 65536."));
  set(kMessageSpectrogramHop, TR_TEXT("Mensajes", "El salto debe estar entre 1 y el tamaño de la ventana."));
  set(kMessageSpectrogramTop, TR_TEXT("Mensajes", "La frecuencia máxima debe ser mayor que 0 y no mayor que la mitad de la frecuencia de muestreo."));
  set(kMessageMalformedLine, TR_TEXT("Mensajes", "En la entrada, %1 hay un número mal formateado."));
  set(kMessageBadNote, TR_TEXT("Mensajes", "Nota: %1, %2, mal escrita"));
  set(kMessageBadDuration, TR_TEXT("Mensajes", "Durada: %1, %2, mal escrita"));
  set(kMessageConversionSummary, TR_TEXT("Mensajes", "Original: %1 | Copia: %2"));
  set(kMessageScoreLineTooLong, TR_TEXT("Mensajes", "La línea %1 de la partitura es demasiado larga (más de %2 caracteres); no puedo leerla."));
  set(kMessageReadoutFirst, TR_TEXT("Mensajes", "Xi: %1 muestras"));
  set(kMessageReadoutSpan, TR_TEXT("Mensajes", "Xi: %1 muestras | Xf: %2 muestras"));
  set(kMessageReadoutFirstValue, TR_TEXT("Mensajes", "Xi: %1 muestras | Y: %2"));
  set(kMessageReadoutSpanValues, TR_TEXT("Mensajes", "Xi: %1 muestras | Y: %2 | Xf: %3 muestras | Y: %4"));
  set(kMessageReadoutMeasure, TR_TEXT("Mensajes", "Dx: %1 muestras | Tiempo: %2 ms. | Frecuencia: %3 Hz. | %4"));
  set(kMessageReadoutMeasurePrecise, TR_TEXT("Mensajes", "Dx: %1 muestras | Tiempo: %2 ms. | Frecuencia: %3 Hz. | "
      "Frecuencia precisa: %4 Hz. | %5"));
  set(kMessageReadoutPointer, TR_TEXT("Mensajes", "Tiempo: %1 ms. | X: %2 muestras | C1: %3"));
  set(kMessageReadoutPointerStereo, TR_TEXT("Mensajes", "Tiempo: %1 ms. | X: %2 muestras | C1: %3 | C2: %4"));
  set(kMessageReadoutStrip, TR_TEXT("Mensajes", "Preview | Tiempo: %1 ms. | X: %2 muestras"));
  set(kMessageProgress, TR_TEXT("Mensajes", "%1 %2 %"));
  set(kMessagePictureSize, TR_TEXT("Mensajes", "El ancho y el alto de la imagen han de estar entre 1 y 16384 píxeles."));
}

// Replaces %1 with the first value, %2 with the second and so on, in one pass from left to right.
// The digit picks the value, so a translation may change the order of the markers or use one
// twice. A marker with no matching value stays in the text as written, and a value with no marker
// is dropped silently. The views in values need to live only for the call, since the result owns
// its characters.
std::string FillMessage(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string out;
  // Only a starting size: values longer than their two-character markers make the string grow past
  // it.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Turns the next character into a value index: '1' gives 0, '2' gives 1. A character below '1'
    // gives a negative difference, which becomes a huge number as std::size_t, so the single test
    // against values.size() rejects both '0' and digits that are too high. At the last character
    // there is nothing to read ahead, and values.size() is chosen because it fails that same test.
    // Only one digit is read, so "%10" means the first value followed by a 0.
    const std::size_t k = i + 1 < text.size() ? std::size_t(text[i + 1] - '1') : values.size();
    // The index is worked out for every character but counts only after a percent sign. There is
    // no escape form: in "%%1" the first sign is copied and the "%1" after it is still replaced.
    if (text[i] == '%' && k < values.size()) {
      // The value goes straight to the output and is not scanned again, so a file named "a%2.wav"
      // keeps its name even when the message has a second value. std::initializer_list has no
      // index operator, hence begin().
      out += values.begin()[k];
      // Steps over the digit, while the loop's own step moves past the percent sign. Without it,
      // "Canales: %1" with the value 6 would come out as "Canales: 61".
      ++i;
    } else {
      // Ordinary characters and percent signs that start no usable marker are copied one byte at a
      // time, which leaves accented letters of several bytes intact.
      out += text[i];
    }
  }
  return out;
}

// Puts the task's text and the percentage into the pattern "%1 %2 %". With "Editando el sonido"
// and 40 the Spanish result is "Editando el sonido 40 %": the last percent sign has no character
// after it, so FillMessage copies it. The percentage is shown as given, with no limit to 0 to 100.
std::string ProgressText(const ProgramState& state, int n, int percent) {
  // The string from std::to_string is a temporary that lives until the end of this statement. That
  // is long enough, because FillMessage copies the characters before it returns.
  return FillMessage(MessageText(state, kMessageProgress), {MessageText(state, n), std::to_string(percent)});
}

// Only words the message and does not test the input, so the caller must already have found that
// it is not an integer. The typed text appears unchanged between the quotes of the message: "12a"
// gives '12a' there, and percent signs in it are left alone.
std::string IntegerConversionText(const ProgramState& state, const std::string& typed) {
  return FillMessage(MessageText(state, kMessageNotAnInteger), {typed});
}

// Gives a reference into the table, not a copy. It is valid as long as the table's slots are, but
// LoadMessageTable rewrites the same strings, so a caller that needs the old wording after a
// language change must copy it first. Markers are returned as they stand; filling them is up to
// the caller.
const std::string& MessageText(const MessageTable& table, int n) {
  // Static because the function returns a reference: a local string would be gone by the time the
  // caller read it.
  static const std::string kEmpty;
  // Any number outside the table gives the empty text, so a wrong number shows as a blank message
  // and does not read outside the slots. The negative case has to be caught before the cast below,
  // which would turn -1 into a huge index.
  if (n < 0 || n >= int(table.slots.size())) return kEmpty;
  return table.slots[std::size_t(n)];
}

const std::string& MessageText(const ProgramState& state, int n) { return MessageText(state.messages, n); }

// Builds the full text for an error number, with the details of the refused file filled in. Those
// details are read from state.document, so they must still belong to the error being reported when
// this is called. Any number outside the two groups below comes back as stored, so a text with
// markers from elsewhere in the table has to go through FillMessage instead.
std::string ErrorText(const ProgramState& state, int n) {
  // These texts have one marker for a number, such as the channel count: with refusedValue at 6
  // the Spanish message ends in "Canales: 6". The codes are listed one by one, so a new refusal
  // that reports a number must be added here or the user sees a bare %1. The refusal for 0
  // channels is not in the list because its text has no marker.
  if (n == kMessageUnsupportedSampleSize || n == kMessageUnsupportedChannels || n == kMessageUnsupportedRate ||
      n == kMessageShortFormat)
    return FillMessage(MessageText(state, n), {std::to_string(state.document.refusedValue)});
  // All decoder refusals get both the file name and the detail, although some texts, such as the
  // one for a sound that is too long, use only %1. FillMessage ignores the value that is not asked
  // for, so no separate case is needed.
  if (IsDecoderRefusal(n))
    return FillMessage(MessageText(state, n), {state.document.refusedName, state.document.refusedDetail});
  return MessageText(state, n);
}

// Tests a range of numbers, both ends included, so it depends on the values of the constants. A
// new decoder refusal must be numbered between these two for ErrorText to fill in its name and
// detail, and a message that is not a refusal must stay outside.
bool IsDecoderRefusal(int n) { return n >= kMessageDecodeUnknownFormat && n <= kMessageDecodeInterrupted; }

// Shows message n after a common heading, joined by " - ". The text is used as stored, so n should
// be a message without markers.
void ShowNotice(ProgramState& state, int n) {
  state.host->ShowBox(BoxKind::Notice, state.host->ApplicationTitle(),
                      MessageText(state, kMessageNoticeHead) + " - " + MessageText(state, n));
}

// Reduces the host's reply to three answers, so callers need no branch for anything else. Message
// n is shown as stored, without filling markers.
BoxAnswer AskYesNoCancel(ProgramState& state, int n) {
  BoxAnswer a = state.host->ShowBox(BoxKind::Question, state.host->ApplicationTitle(), MessageText(state, n));
  // Whatever is neither Yes nor No counts as Cancel. An unexpected reply is therefore never taken
  // as a No, which matters for a question like whether to save changes.
  return a == BoxAnswer::Yes || a == BoxAnswer::No ? a : BoxAnswer::Cancel;
}

// Takes finished text, so any markers must be filled before the call. The box title comes from the
// message table and follows the chosen language.
void ShowErrorBox(ProgramState& state, const std::string& text) {
  state.host->ShowBox(BoxKind::Error, MessageText(state, kMessageErrorTitle), text);
}

// Looks the text up directly and not through ErrorText, so refused values and file names are not
// filled in. It suits messages that are complete as stored; refusals with details go through
// ReportError.
void ShowErrorNumber(ProgramState& state, int n) { ShowErrorBox(state, MessageText(state, n)); }

// The title here is a fixed word, unlike the error box, whose title is translated, and the notice
// and question boxes, which ask the host for theirs.
void ShowInfoBox(ProgramState& state, const std::string& text) {
  state.host->ShowBox(BoxKind::Information, "Tarvelo", text);
}

// Reports the outcome of an operation by its number, with the details of a refused file where
// ErrorText knows them. The message appears in an information box, not in the error box that
// ShowErrorNumber uses.
void ReportError(ProgramState& state, int n) {
  // Zero means that there is nothing to report, so a caller can pass on a result code without
  // testing it first. Any other number opens a box, even one whose text is empty.
  if (n == 0) return;
  ShowInfoBox(state, ErrorText(state, n));
}

}  // namespace tarvelo
