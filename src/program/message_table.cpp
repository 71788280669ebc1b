#include "program/message_table.h"

#include "program/program_state.h"

namespace tarvelo {

std::string AboutCaption() { return std::string(kAuthorAddress) + " - v: 31 - 01/10/2020"; }

void LoadMessageTable(MessageTable& table) {
  auto& m = table.slots;
  for (auto& slot : m) slot.clear();
  m[4] = "No puedo ABRIR el PORTAPAPELES.";
  m[10] = "El valor ha de ser mayor que 0";
  m[42] = "¿Está seguro que quiere inicializar los datos?";
  m[43] = "ATENCIÓN";
  m[44] = "CANCELAR. Si continua perderá las modificaciones. ¿Continuar?";
  m[45] = "ERROR";
  m[84] = "Al pegar los datos del portapapeles se perderán los actuales  ¿Continuar?";
  m[85] = "No hay datos en formato texto en el portapapeles";
  m[86] = "El valor ha de ser mayor que 0";
  m[87] = "El valor ha de ser mayor o igual que 0 y menor que 1";
  m[224] = "¿Estás seguro que quieres sborrar todos los datos?";
  m[225] = "¿Estás seguro que quieres pegar los datos del clipboard? Los datos actuales se perderán.";
  m[226] = "No hatos de texto en el clipboard. No pudo pegar valores.";
  m[227] = "Hay una línea en la que no hay dos valores";
  m[228] = "Error de cálculo en la celda";
  m[1230] = "No hay datos en la línea 1";
  m[1231] = "Síntesis de un sonido mediante su contenido armónico";
  m[1101] = "Inicializa todas las variables";
  m[1102] = "Abrir y cargar un archivo del disco";
  m[1103] = "Guardar el archivo actual en el disco";
  m[1104] = "Guardar el archivo con un nombre diferente";
  m[1105] = "Imprime la imagen de la función de onda que aparece en la ventana";
  m[1106] =
      "Copia la imagen que aparece en la ventana en el portapapeles. Permite compartir la imagen con otras "
      "aplicaciones";
  m[1107] = "Importa un archivo no .WAV que contiene sonido creado por un programa externo";
  m[1201] = "Copia lo seleccionado a un buffer (y en el portapapeles) borrándolo de los datos actuales";
  m[1202] = "Copia lo seleccionado a un buffer (y en el portapapeles)";
  m[1203] = "Pega el contenido del bufer en el punto de inserción. Se ofecen distintas opciones de pegado";
  m[1204] = "Se eliminan los datos seleccionados";
  m[1205] = "Se inserta un cierto espacio de silencio";
  m[1301] = "Iniciar el registro de un sonido procedente de un micrófono o de la entrada de audio";
  m[1302] = "Reproducir el sonido";
  m[1303] = "Parar el proceso de registro o reproducción de sonido";
  m[1304] = "Reproduce el sonido seleccionado en la parte RESUMEN. Se selecciona con el botón derecho del ratón";
  m[1305] = "Reproduce el archivo de sonido desde la muestra que se halla al principio de la ventana";
  m[1401] = "Se sintetiza un sonido a partir de las amplitudes y las frecuencias introducidas (síntesis de Fourier)";
  m[1402] = "Se calcula para el espacio seleccionado las amplitudes y las frecuencias de Fourier (análisis de Fourier)";
  m[1403] =
      "Síntesis de un sonido definiendo los valores de la elongación a partir de funciones matemáticas: seno, "
      "coseno...";
  m[1501] = "Modificar el formato de grabación 8-16 bits; mono-estereo; 11025-22050-44100 Hz.";
  m[1502] = "Modificar el formato de reproducción: 11025-22050-44100";
  m[1503] = "Modificar la presentación de la función de onda en pantalla: continua-discontinua, líneas...";
  m[1504] = "Visualizar a partir de una determinada muestra o un instante de tiempo";
  m[1505] = "Seleccionar un intervalo de las muestras visibles mediante su valor";
  m[1901] = "Se accede al índice de la ayuda en línea";
  m[1902] = "Información sobre el nombre del autor, el título del programa y la versión";
  m[1998] = "ERROR";
  m[1999] = "Error número: ";
  m[2000] = "Errors de disk i memòria";
  m[2001] = "Memoria insuficiente.";
  m[2002] = "Imposible crear el archivo indicado.";
  m[2003] = "Se produce un error durante el proceso de escritura.";
  m[2004] = "Se produce un error durante el proceso de escritura del TPCMFormato.";
  m[2005] = "No es posible abrir el dispositivo de grabación. O no existe, o formato de grabación no soportado";
  m[2006] = "Se ha terminado la capacidad del disco.";
  m[2007] = "Imposible leer el archivo indicado.";
  m[2008] = "Éste no es un archivo RIFF.";
  m[2009] = "Éste no es un archivo WAVE.";
  m[2010] = "No encuentro la información de formato, fmt.";
  m[2011] = "Se ha producido un error durante el proceso de lectura del formato.";
  m[2012] = "No encuentro la información de sonido, data.";
  m[2013] = "No es posible abrir el dispositivo de reproducción. O no existe, o formato no soportado.";
  m[2014] = "Se ha producido un error durante el proceso de lectura del sonido.";
  m[2015] = "No puedo abrir el archivo.";
  m[2016] = "No puedo guardar el archivo.";
  m[2017] = "Este archivo no contiene información de sonido.";
  m[2018] = "No puedo abrir el archivo donde guardar el sonido sintetizado.";
  m[2019] = "No puedo grabar el copyright en el archivo de síntesis de sonido.";
  m[2020] = "No puedo grabar la información de formato en el archivo de síntesis de sonido.";
  m[2021] = "No puedo grabar los datos en el archivo de síntesis de sonido.";
  m[2022] =
      "Insuficiente espacio en disco para poder guardar el sonido a sintetizar. Disminuya el tiempo o libere espacio "
      "en el disco.";
  m[2023] = "El tiempo de síntesis debe de ser mayor que 0.";
  m[2024] = "Debe de ser un número mayor o igual que 0.";
  m[2025] = "Hay que introducir un número menor que el número total de muestras: ";
  m[2026] = "Hay que introducir un número menor que el tiempo total de grabación: ";
  m[2027] = "Hay que introducir un número menor que el número total de bytes: ";
  m[2028] = "Insuficiente espacio en disco para poder guardar el sonido  Libere espacio en el disco.";
  m[2029] = "No puedo abrir el archivo origen del sonido a importar.";
  m[2030] = "No puedo abrir el archivo donde guardar el sonido importado";
  m[2031] = "No puedo grabar el copyright en el archivo de importación de sonido";
  m[2032] = "No puedo grabar la información de formato en el archivo de importación de sonido.";
  m[2033] = "No puedo grabar los datos en el archivo de importación de sonido.";
  m[2034] = "No dispongo del buffer de memoria necesario para el proceso de importación.";
  m[2035] = "No puedo crear el archivo de intercambio para escribir los coeficientes de Fourier.";
  m[2036] = "No puedo abrir el archivo de intercambio con los coeficientes de Fourier.";
  m[2037] = "Debe introducir una función en el cuadro de edición Canal 1";
  m[2038] = "Debe introducir una función en el cuadro de edición Canal 2";
  m[2039] = "Error de sintaxis de la función del canal 1";
  m[2040] = "Error de sintaxis de la función del canal 2";
  m[2041] = "Error de cálculo de la función del canal 1";
  m[2042] = "Error de cálculo de la función del canal 2";
  m[2043] = "Proceso de síntesis interrumpido por el usuario";
  m[2500] = "INFORMACIÓN";
  m[2501] = "ZARPEL";
  m[2502] = "Es necessaria la presencia de un archivo el cual guardar";
  m[2503] = "No se puede abandonar el programa durante un proceso de registro de sonido. Parar para salir";
  m[2504] = "No se encuentra dispositivo de registro i/o reproducción de audio";
  m[2505] = std::string("ZARPEL: Tarvelo - ") + kAuthorAddress;
  m[2506] = "Importar archivo audio sintetizado mediante un lenguaje de programación";
  m[2507] = "Todos los archivos (*.*)";
  m[2508] = "Audio en forma de onda (*.wav)";
  m[2509] = "Abrir archivo audio en forma de onda";
  m[2510] = "Audio en forma de onda";
  m[2511] = "Almacenar audio en forma de onda";
  m[2512] = " muestras | Y: ";
  m[2513] = " muestras | Tiempo: ";
  m[2514] = " ms. | Frecuencia: ";
  m[2515] = "Frecuencia precisa: ";
  m[2516] = " muestras";
  m[2517] = " muestras | Xf: ";
  m[2518] = "Tiempo: ";
  m[2519] = " muestras | C1: ";
  m[2520] = "Finalizado el proceso de registro. Se ha ocupado la mitad del espacio disponible en disco.";
  m[2521] =
      "Es necesario seleccionar una región de (sólo) uno de los dos canales para calcular los coeficientes de Fourier.";
  m[2522] = "Es necesario seleccionar como mínimo un intervalo de 2 muestras.";
  m[2523] = "Abriendo archivo. Calcula pantalla resumen. Si el archivo es grande puede tardar.";
  m[2524] = "Registrando sonido a través de micrófono o de la entrada de audio.";
  m[2525] = "Reproduciendo el sonido.";
  m[2526] = "Guardando el archivo de sonido en el disco.";
  m[2527] = "ESC interrumpir. Sintetizando sonido";
  m[2528] = "Calculando ventana resumen";
  m[2529] = "El valor no está en el rango de 1 a 200";
  m[2601] = "El valor máximo del eje Y debe ser mayor que 1 y menor que 40000";
  m[2602] = "El valor máximo del eje X debe ser mayor que 1 y menor que 20000";
  m[2998] = "Abandonar la aplicación ";
  m[2999] = "Ha habido modificaciones. ¿Desea guardar el archivo?";
  m[3000] = "Questions YES NO CANCEL";
  // Files this program refuses instead of showing them wrongly; the report gives the value.
  m[kMessageUnsupportedSampleSize] =
      "Este archivo tiene un tamaño de muestra no admitido (enteros de 8 a 32 bits, coma flotante de 32 o 64 "
      "bits). Bits por muestra: %1";
  m[kMessageUnsupportedChannels] = "Este archivo tiene más canales de los admitidos (sólo mono o estéreo). Canales: %1";
  m[kMessageUnsupportedRate] =
      "Este archivo tiene una frecuencia de muestreo no admitida (de 1 a 1000000 muestras por segundo). "
      "Muestras por segundo: %1";
  m[kMessageNoChannels] = "Este archivo no tiene ningún canal de sonido (la información de formato indica 0 canales).";
  m[kMessageShortFormat] = "La información de formato, fmt, está incompleta (necesita al menos 16 bytes). Bytes: %1";
  m[kMessageConversionProgress] = "Convirtiendo el archivo en una copia de trabajo";
  m[kMessageConverted] =
      "Se muestra una copia convertida; el archivo original no cambia. Guardar como conserva la copia.";
  m[kMessageConversionNotWritten] = "No puedo escribir la copia convertida en el archivo de trabajo.";
  m[kMessageNotAnInteger] = "'%1' no es un valor entero válido.";
  m[kMessageScoreTempo] = "El tempo de la partitura (tercera línea) ha de ser mayor que 0.";
  m[kMessageScoreWaveform] = "La forma de onda de la partitura (primera línea) ha de ser 1 o 2.";
  m[kMessageWorkingFolderNotOwn] =
      "La carpeta de trabajo pertenece a otro usuario o otros usuarios pueden escribir en ella; Tarvelo no "
      "la usa. Corrija sus permisos o indique otra con TARVELO_DIR: %1";
  m[kMessageWorkingFolderNotMade] = "No puedo crear la carpeta de trabajo. Indique una con TARVELO_DIR: %1";
  m[kMessageWorkingFolderParentShared] =
      "La carpeta de trabajo está dentro de una carpeta que otros usuarios pueden cambiar; Tarvelo no la usa. "
      "Indique otra con TARVELO_DIR: %1";
  m[kMessageLeftOverSound] =
      "Se ha encontrado un sonido sin guardar de una sesión anterior que no se cerró normalmente.\n\n"
      "Nombre: %1\nFecha: %2\nDuración: %3\n\n"
      "¿Desea recuperarlo? Sí: lo abre como sonido actual. No: lo borra. Cancelar: lo conserva para la próxima vez.";
  m[kMessageLeftOverNoName] = "(sin nombre)";
  m[kMessageUndoFileChanged] = "El archivo ha cambiado desde que se abrió; se muestra tal como está ahora: %1";
  // A text file too long for a dialog's text box, and a text file that cannot be read.
  m[kMessageLargeTextShown] =
      "Archivo %1: %2 líneas. Se muestran las %3 primeras; al aceptar se importa el archivo entero.";
  m[kMessageTextNotRead] = "No puedo leer el archivo de texto.";
  m[kMessageLengthLimited] = "Duración limitada a %1 ms por el tamaño máximo";
  m[kMessageReplaceQuestion] = "Ya existe un archivo llamado %1. ¿Desea reemplazarlo?";
  m[kMessageLinkRefused] =
      "%1 es un enlace simbólico. Por seguridad no se guarda nada a través de un enlace; elija otro nombre.";
  m[kMessageNoTemporaryFile] =
      "No puedo crear un archivo temporal en la carpeta de %1. No se ha guardado nada y el archivo anterior "
      "se conserva tal como estaba.";
  m[kMessageInputNotRegular] = "%1 no es un archivo normal (es un dispositivo, una tubería o un socket) y no se lee.";
  m[kMessageOutputNotRegular] =
      "%1 no es un archivo normal (es una carpeta, un dispositivo o una tubería) y no se reemplaza.";
  m[kMessageDecodeUnknownFormat] =
      "No reconozco el formato del archivo '%1': no es un archivo de sonido que sepa leer, o está dañado.";
  m[kMessageDecodeNoAudio] = "El archivo '%1' no contiene ninguna pista de sonido.";
  m[kMessageDecodeNoDecoder] = "El archivo '%1' contiene sonido en un formato que no sé decodificar: %2.";
  m[kMessageDecodeDamaged] = "El archivo '%1' está dañado o cortado: %2.";
  m[kMessageDecodeRate] =
      "El archivo '%1' tiene una frecuencia de muestreo no admitida (de 1 a 1000000 muestras por segundo): %2.";
  m[kMessageDecodeTooLong] =
      "El sonido del archivo '%1' es demasiado largo para una copia de trabajo WAV (más de 4 GB).";
  m[kMessageDecodeStalled] = "La decodificación del archivo '%1' ha dejado de avanzar y se ha abandonado.";
  m[kMessageDecodeInterrupted] = "Decodificación del archivo '%1' interrumpida por el usuario.";
  m[kMessageDecodeProgress] = "Decodificando el archivo";
  m[kMessageDecoded] =
      "Se muestra una copia decodificada; el archivo original no cambia. Guardar como la conserva como WAV.";
  m[kMessageEditProgress] = "Editando el sonido";
  m[kMessageEditEmptyRange] = "Seleccione antes una parte del sonido.";
  m[kMessageEditOutsideSound] = "La selección queda fuera del sonido.";
  m[kMessageEditAborted] = "Edición interrumpida por el usuario. El sonido queda como estaba.";
  m[kMessageClipboardEmpty] = "El portapapeles de sonido está vacío.";
  m[kMessageClipboardNotRead] = "No puedo leer el sonido a pegar.";
  m[kMessageClipboardNotWritten] = "No puedo escribir el portapapeles de sonido.";
  m[kMessageEditTooLong] = "El sonido resultante superaría el tamaño máximo de un archivo WAV.";
  m[kMessageGainOutOfRange] = "La ganancia ha de ser un número entre -100 y 100 dB.";
  m[kMessagePeakOutOfRange] = "El pico ha de ser un número entre -100 y 0 dBFS.";
  m[kMessageSelectionNotSaved] = "No puedo guardar la selección en el archivo indicado.";
  m[kMessageGainCaption] = "Ganancia en dB";
  m[kMessageGainLabel] = "Ganancia (dB):";
  m[kMessageNormalizeCaption] = "Normalizar";
  m[kMessageNormalizeLabel] = "Pico (dBFS):";
  m[kMessageRecordingCutShort] =
      "La grabación se ha interrumpido porque el dispositivo de grabación ha dejado de funcionar. "
      "Se conserva lo grabado hasta ese momento.";
  m[kMessageListeningNotOpened] =
      "No es posible escuchar la entrada. O no existe el dispositivo de grabación, o no admite el formato "
      "elegido.";
  m[kMessageListeningCutShort] =
      "Se ha dejado de escuchar la entrada porque el dispositivo de grabación ha dejado de funcionar.";
  m[kMessageRecordingProgress] = "Grabado: %1 s | Escrito: %2 kB";
  m[kMessageAnalysisNotRead] = "No puedo leer el sonido para analizarlo.";
  m[kMessagePictureNotWritten] = "No puedo escribir el archivo de la imagen.";
  m[kMessageSpectrumTooShort] = "Es necesario seleccionar como mínimo 2 muestras para calcular el espectro.";
  m[kMessageSpectrogramSize] = "El tamaño de la ventana debe ser una potencia de 2 entre 256 y 65536.";
  m[kMessageSpectrogramHop] = "El salto debe estar entre 1 y el tamaño de la ventana.";
  m[kMessageSpectrogramTop] = "La frecuencia máxima debe ser mayor que 0 y no mayor que la mitad de la frecuencia de muestreo.";
  m[kMessageMalformedLine] = "En la entrada, %1 hay un número mal formateado.";
  m[kMessageBadNote] = "Nota: %1, %2, mal escrita";
  m[kMessageBadDuration] = "Durada: %1, %2, mal escrita";
  m[kMessageConversionSummary] = "Original: %1 | Copia: %2";
  m[kMessageScoreLineTooLong] =
      "La línea %1 de la partitura es demasiado larga (más de %2 caracteres); no puedo leerla.";
  m[kMessagePictureSize] = "El ancho y el alto de la imagen han de estar entre 1 y 16384 píxeles.";
}

std::string FillMessage(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t k = i + 1 < text.size() ? std::size_t(text[i + 1] - '1') : values.size();
    if (text[i] == '%' && k < values.size()) {
      out += values.begin()[k];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string IntegerConversionText(const ProgramState& state, const std::string& typed) {
  return FillMessage(MessageText(state, kMessageNotAnInteger), {typed});
}

const std::string& MessageText(const MessageTable& table, int n) {
  static const std::string kEmpty;
  if (n < 0 || n >= int(table.slots.size())) return kEmpty;
  return table.slots[std::size_t(n)];
}

const std::string& MessageText(const ProgramState& state, int n) { return MessageText(state.messages, n); }

std::string ErrorText(const ProgramState& state, int n) {
  if (n == kMessageUnsupportedSampleSize || n == kMessageUnsupportedChannels || n == kMessageUnsupportedRate ||
      n == kMessageShortFormat)
    return FillMessage(MessageText(state, n), {std::to_string(state.document.refusedValue)});
  if (IsDecoderRefusal(n))
    return FillMessage(MessageText(state, n), {state.document.refusedName, state.document.refusedDetail});
  return MessageText(state, n);
}

bool IsDecoderRefusal(int n) { return n >= kMessageDecodeUnknownFormat && n <= kMessageDecodeInterrupted; }

void ShowNotice(ProgramState& state, int n) {
  state.host->ShowBox(BoxKind::Notice, state.host->ApplicationTitle(),
                      MessageText(state, kMessageNoticeHead) + " - " + MessageText(state, n));
}

BoxAnswer AskYesNoCancel(ProgramState& state, int n) {
  BoxAnswer a = state.host->ShowBox(BoxKind::Question, state.host->ApplicationTitle(), MessageText(state, n));
  return a == BoxAnswer::Yes || a == BoxAnswer::No ? a : BoxAnswer::Cancel;
}

void ShowErrorBox(ProgramState& state, const std::string& text) {
  state.host->ShowBox(BoxKind::Error, MessageText(state, kMessageErrorTitle), text);
}

void ShowErrorNumber(ProgramState& state, int n) { ShowErrorBox(state, MessageText(state, n)); }

void ShowInfoBox(ProgramState& state, const std::string& text) {
  state.host->ShowBox(BoxKind::Information, "Tarvelo", text);
}

void ReportError(ProgramState& state, int n) {
  if (n == 0) return;
  ShowInfoBox(state, ErrorText(state, n));
}

}  // namespace tarvelo
