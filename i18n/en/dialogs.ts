<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CoefficientGraph</name>
    <message>
        <source>Amplitud</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Frecuencia (Hz.)</source>
        <translation>Frequency (Hz)</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Acepta lo elegido (Intro)</source>
        <translation>Accepts the choice (Enter)</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cierra sin cambiar nada (Esc)</source>
        <translation>Closes without changing anything (Esc)</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>HelpButtons</name>
    <message>
        <source>Abre la página del manual sobre este cuadro (F1)</source>
        <translation>Opens the manual&apos;s page on this dialog (F1)</translation>
    </message>
    <message>
        <source>Llena el cuadro con un ejemplo preparado, que se puede cambiar antes de aceptar</source>
        <translation>Fills the dialog with a ready example, which can be changed before accepting</translation>
    </message>
</context>
<context>
    <name>PartialsFormats</name>
    <message>
        <source>11025 Hz, Mono, 8 bits</source>
        <translation>11025 Hz, Mono, 8 bits</translation>
    </message>
    <message>
        <source>11025 Hz, Estéreo, 8 bits</source>
        <translation>11025 Hz, Stereo, 8 bits</translation>
    </message>
    <message>
        <source>11025 Hz, Mono, 16 bits</source>
        <translation>11025 Hz, Mono, 16 bits</translation>
    </message>
    <message>
        <source>11025 Hz, Estéreo, 16 bits</source>
        <translation>11025 Hz, Stereo, 16 bits</translation>
    </message>
    <message>
        <source>22050 Hz, Mono, 8 bits</source>
        <translation>22050 Hz, Mono, 8 bits</translation>
    </message>
    <message>
        <source>22050 Hz, Estéreo, 8 bits</source>
        <translation>22050 Hz, Stereo, 8 bits</translation>
    </message>
    <message>
        <source>22050 Hz, Mono, 16 bits</source>
        <translation>22050 Hz, Mono, 16 bits</translation>
    </message>
    <message>
        <source>22050 Hz, Estéreo, 16 bits</source>
        <translation>22050 Hz, Stereo, 16 bits</translation>
    </message>
    <message>
        <source>44100 Hz, Mono, 8 bits</source>
        <translation>44100 Hz, Mono, 8 bits</translation>
    </message>
    <message>
        <source>44100 Hz, Estéreo, 8 bits</source>
        <translation>44100 Hz, Stereo, 8 bits</translation>
    </message>
    <message>
        <source>44100 Hz, Mono, 16 bits</source>
        <translation>44100 Hz, Mono, 16 bits</translation>
    </message>
    <message>
        <source>44100 Hz, Estéreo, 16 bits</source>
        <translation>44100 Hz, Stereo, 16 bits</translation>
    </message>
</context>
<context>
    <name>ZoomMenu</name>
    <message>
        <source>Ninguna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Milisegundos</source>
        <translation>Milliseconds</translation>
    </message>
    <message>
        <source>Muestras</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Reducir</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Tamaño original</source>
        <translation>Original Size</translation>
    </message>
    <message>
        <source>Ver todo</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>Ampliar la selección</source>
        <translation>Zoom to Selection</translation>
    </message>
    <message>
        <source>Ampliar verticalmente</source>
        <translation>Zoom In Vertically</translation>
    </message>
    <message>
        <source>Reducir verticalmente</source>
        <translation>Zoom Out Vertically</translation>
    </message>
    <message>
        <source>Amplitud original</source>
        <translation>Original Amplitude</translation>
    </message>
    <message>
        <source>Regla de tiempo</source>
        <translation>Time Ruler</translation>
    </message>
    <message>
        <source>Escala de amplitud</source>
        <translation>Amplitude Scale</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::CoefficientGraphArea</name>
    <message>
        <source>Gráfica de los parciales</source>
        <translation>Graph of the partials</translation>
    </message>
    <message>
        <source>Una barra roja por parcial: su amplitud sobre su frecuencia</source>
        <translation>A red bar for each partial: its amplitude over its frequency</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::FormatRadioGroups</name>
    <message>
        <source>&amp;Frecuencia de muestreo</source>
        <translation>&amp;Sample rate</translation>
    </message>
    <message>
        <source>&amp;Bits/muestra</source>
        <translation>&amp;Bits/sample</translation>
    </message>
    <message>
        <source>Nº de &amp;canales</source>
        <translation>Number of &amp;channels</translation>
    </message>
    <message>
        <source>&amp;Mono</source>
        <translation>&amp;Mono</translation>
    </message>
    <message>
        <source>&amp;Estéreo</source>
        <translation>St&amp;ereo</translation>
    </message>
    <message>
        <source>11025 muestras por segundo (Alt+1)</source>
        <translation>11025 samples per second (Alt+1)</translation>
    </message>
    <message>
        <source>22050 muestras por segundo (Alt+2)</source>
        <translation>22050 samples per second (Alt+2)</translation>
    </message>
    <message>
        <source>44100 muestras por segundo, calidad de CD (Alt+4)</source>
        <translation>44100 samples per second, CD quality (Alt+4)</translation>
    </message>
    <message>
        <source>8 bits por muestra: valores de -128 a 127 (Alt+8)</source>
        <translation>8 bits per sample: values from -128 to 127 (Alt+8)</translation>
    </message>
    <message>
        <source>16 bits por muestra: valores de -32768 a 32767 (Alt+6)</source>
        <translation>16 bits per sample: values from -32768 to 32767 (Alt+6)</translation>
    </message>
    <message>
        <source>Un canal (Alt+M)</source>
        <translation>One channel (Alt+M)</translation>
    </message>
    <message>
        <source>Dos canales, izquierdo y derecho (Alt+E)</source>
        <translation>Two channels, left and right (Alt+E)</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::FormatTextDialog</name>
    <message>
        <source>&amp;Pegar</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>E&amp;jemplos</source>
        <translation>E&amp;xamples</translation>
    </message>
    <message>
        <source>El texto que se convierte en sonido al aceptar</source>
        <translation>The text that becomes the sound on accepting</translation>
    </message>
    <message>
        <source>Pone el texto del portapapeles en lugar del del cuadro (Alt+P)</source>
        <translation>Puts the clipboard&apos;s text in place of the box&apos;s (Alt+P)</translation>
    </message>
    <message>
        <source>Pone en el cuadro las líneas de un archivo de texto (Alt+A)</source>
        <translation>Puts the lines of a text file in the box (Alt+O)</translation>
    </message>
    <message>
        <source>Convierte el texto en el sonido nuevo (Intro fuera del cuadro)</source>
        <translation>Turns the text into the new sound (Enter outside the box)</translation>
    </message>
    <message>
        <source>Cierra sin cambiar el sonido (Esc)</source>
        <translation>Closes without changing the sound (Esc)</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::LiveInputPanel</name>
    <message>
        <source>%1 Hz, %2 bits, estéreo</source>
        <translation>%1 Hz, %2 bits, stereo</translation>
    </message>
    <message>
        <source>%1 Hz, %2 bits, mono</source>
        <translation>%1 Hz, %2 bits, mono</translation>
    </message>
    <message>
        <source>Entrada en directo - Tarvelo</source>
        <translation>Live Input - Tarvelo</translation>
    </message>
    <message>
        <source>Osciloscopio:</source>
        <translation>Oscilloscope:</translation>
    </message>
    <message>
        <source>Escuchando la entrada: %1</source>
        <translation>Listening to the input: %1</translation>
    </message>
    <message>
        <source>No se escucha la entrada.</source>
        <translation>The input is not being listened to.</translation>
    </message>
    <message>
        <source>pico / RMS</source>
        <translation>peak / RMS</translation>
    </message>
    <message>
        <source>disparo: cruce por cero ascendente</source>
        <translation>trigger: rising zero crossing</translation>
    </message>
    <message>
        <source>sin disparo</source>
        <translation>no trigger</translation>
    </message>
    <message>
        <source>%1 Hz   %2   %3 cents</source>
        <translation>%1 Hz   %2   %3 cents</translation>
    </message>
    <message>
        <source>Cuántos milisegundos muestra el osciloscopio</source>
        <translation>How many milliseconds the oscilloscope shows</translation>
    </message>
    <message>
        <source>El nivel de pico y RMS de cada canal, un osciloscopio y la frecuencia de la entrada con su nota</source>
        <translation>The peak and RMS level of each channel, an oscilloscope and the input&apos;s frequency with its note</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Nota %1, %2 Hz</source>
        <translation>Note %1, %2 Hz</translation>
    </message>
    <message>
        <source>Sin frecuencia</source>
        <translation>No frequency</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::PartialGridModel</name>
    <message>
        <source>Frecuencia</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Amplitud</source>
        <translation>Amplitude</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::SpectrogramPane</name>
    <message>
        <source>Espectrograma</source>
        <translation>Spectrogram</translation>
    </message>
    <message>
        <source>El nivel de cada frecuencia a lo largo del tiempo, columna a columna con la vista</source>
        <translation>The level of each frequency over time, column by column with the view</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::SpectrogramParametersDialog</name>
    <message>
        <source>Parámetros del espectrograma</source>
        <translation>Spectrogram Parameters</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Nombres de las notas en el eje de frecuencias</source>
        <translation>Note names on the frequency axis</translation>
    </message>
    <message>
        <source>Tamaño de la ventana (muestras):</source>
        <translation>Window size (samples):</translation>
    </message>
    <message>
        <source>Salto (muestras):</source>
        <translation>Hop (samples):</translation>
    </message>
    <message>
        <source>Función de ventana:</source>
        <translation>Window function:</translation>
    </message>
    <message>
        <source>Frecuencia máxima (Hz, 0 = la mitad de la de muestreo):</source>
        <translation>Top frequency (Hz, 0 = half the sample rate):</translation>
    </message>
    <message>
        <source>Las muestras de cada transformada</source>
        <translation>The samples of each transform</translation>
    </message>
    <message>
        <source>Las muestras entre el comienzo de una columna y el de la siguiente</source>
        <translation>The samples between the start of one column and that of the next</translation>
    </message>
    <message>
        <source>La función de ventana que se aplica a las muestras antes de la transformada</source>
        <translation>The window function applied to the samples before the transform</translation>
    </message>
    <message>
        <source>La frecuencia en lo alto del espectrograma</source>
        <translation>The frequency at the top of the spectrogram</translation>
    </message>
    <message>
        <source>Marca el eje con las notas Do de cada octava en lugar de hercios</source>
        <translation>Marks the axis with the Do of each octave instead of hertz</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::SpectrumPlotArea</name>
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
    <message>
        <source>Espectro</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>El nivel de cada frecuencia de la selección, con los picos más fuertes marcados con su nota</source>
        <translation>The level of each frequency of the selection, with the strongest peaks marked with their note</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::SpectrumWindow</name>
    <message>
        <source>Espectro</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Copiar en el portapapeles</source>
        <translation>Copy to the Clipboard</translation>
    </message>
    <message>
        <source>Copiar valores</source>
        <translation>Copy Values</translation>
    </message>
    <message>
        <source>Exportar imagen...</source>
        <translation>Export Picture...</translation>
    </message>
    <message>
        <source>Volver</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Longitud de la selección</source>
        <translation>Length of the selection</translation>
    </message>
    <message>
        <source>Lineal</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Logarítmica</source>
        <translation>Logarithmic</translation>
    </message>
    <message>
        <source>Ventana:</source>
        <translation>Window:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Amplitud:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Frecuencia:</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>Espectro - %1 muestras (%2 ms) desde %3 - tamaño %4</source>
        <translation>Spectrum - %1 samples (%2 ms) from %3 - size %4</translation>
    </message>
    <message>
        <source>Exportar imagen</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png);;Imagen SVG (*.svg)</source>
        <translation>PNG picture (*.png);;SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>La función de ventana que se aplica a las muestras antes de la transformada</source>
        <translation>The window function applied to the samples before the transform</translation>
    </message>
    <message>
        <source>El número de muestras de la transformada</source>
        <translation>The number of samples of the transform</translation>
    </message>
    <message>
        <source>La escala del nivel: decibelios o lineal</source>
        <translation>The scale of the level: decibels or linear</translation>
    </message>
    <message>
        <source>La escala de las frecuencias: lineal o logarítmica</source>
        <translation>The scale of the frequencies: linear or logarithmic</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormFormatoRadio</name>
    <message>
        <source>Formato audio</source>
        <translation>Audio Format</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormFormatoRadioImportarPartitura</name>
    <message>
        <source>Importar Partitura</source>
        <translation>Import Score</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormFormatoRadioImportarSonido</name>
    <message>
        <source>Importar sonido</source>
        <translation>Import Sound</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormGraficaCoefcientesDeFourier</name>
    <message>
        <source>Gráfica coeficentes de Fourier</source>
        <translation>Graph of Fourier Coefficients</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Copiar en el portapapeles</source>
        <translation>Copy to the Clipboard</translation>
    </message>
    <message>
        <source>Opciones...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Ajustar</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Volver</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormIrAMuestra</name>
    <message>
        <source>Ir a muestra, milisegundo o byte</source>
        <translation>Go to Sample, Millisecond or Byte</translation>
    </message>
    <message>
        <source>Muestras</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Milisegundos</source>
        <translation>Milliseconds</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Dónde empieza la vista: un número de muestra, un milisegundo o un byte de los datos del sonido</source>
        <translation>Where the view starts: a sample number, a millisecond or a byte of the sound&apos;s data</translation>
    </message>
    <message>
        <source>El número es una muestra, desde 0</source>
        <translation>The number is a sample, from 0</translation>
    </message>
    <message>
        <source>El número es un tiempo en milisegundos</source>
        <translation>The number is a time in milliseconds</translation>
    </message>
    <message>
        <source>El número es una posición en bytes dentro de los datos</source>
        <translation>The number is a position in bytes within the data</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormNumeroCoeficientesDeFourier</name>
    <message>
        <source>Número de coeficientes de Fourier</source>
        <translation>Number of Fourier Coefficients</translation>
    </message>
    <message>
        <source>Cuántos armónicos de la selección se calculan, de 1 a 200</source>
        <translation>How many harmonics of the selection are computed, from 1 to 200</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormOpcionesDePresentacion</name>
    <message>
        <source>Opciones de presentación</source>
        <translation>Display Options</translation>
    </message>
    <message>
        <source>Herramientas</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Resumen</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Barra de estado</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Nivel cero</source>
        <translation>Zero level</translation>
    </message>
    <message>
        <source>Líneas &amp;verticales</source>
        <translation>&amp;Vertical lines</translation>
    </message>
    <message>
        <source>Líneas horizontales</source>
        <translation>Horizontal lines</translation>
    </message>
    <message>
        <source>La barra de botones de arriba</source>
        <translation>The bar of buttons at the top</translation>
    </message>
    <message>
        <source>La franja con todo el sonido, sobre los canales</source>
        <translation>The strip with the whole sound, above the channels</translation>
    </message>
    <message>
        <source>Las dos líneas de lecturas de abajo</source>
        <translation>The two lines of read-outs at the bottom</translation>
    </message>
    <message>
        <source>La línea del valor 0 de cada canal</source>
        <translation>The line of the value 0 of each channel</translation>
    </message>
    <message>
        <source>Líneas punteadas en los bordes de los canales (Alt+V)</source>
        <translation>Dotted lines at the channels&apos; edges (Alt+V)</translation>
    </message>
    <message>
        <source>Líneas punteadas a cuartos de la escala</source>
        <translation>Dotted lines at quarters of the scale</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormOpcionesPresentacionGrafica</name>
    <message>
        <source>Opciones de presentación de la gráfica</source>
        <translation>Graph Display Options</translation>
    </message>
    <message>
        <source>La amplitud en lo alto de la gráfica, de 2 a 40000</source>
        <translation>The amplitude at the top of the graph, from 2 to 40000</translation>
    </message>
    <message>
        <source>La frecuencia, en Hz, de la décima línea vertical de la gráfica</source>
        <translation>The frequency, in Hz, of the graph&apos;s tenth vertical line</translation>
    </message>
    <message>
        <source>Valor máximo de la Y:</source>
        <translation>Maximum value of Y:</translation>
    </message>
    <message>
        <source>Valor máximo de la X:</source>
        <translation>Maximum value of X:</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormSintetizar</name>
    <message>
        <source>Síntesis de un sonido mediante su expresión matemática</source>
        <translation>Synthesis of a Sound from Its Mathematical Expression</translation>
    </message>
    <message>
        <source>&amp;Tiempo (milisegundos)</source>
        <translation>&amp;Time (milliseconds)</translation>
    </message>
    <message>
        <source>Expresión matemática que define el sonido del canal 1</source>
        <translation>Mathematical expression that defines the sound of channel 1</translation>
    </message>
    <message>
        <source>Expresión matemática que define el sonido del canal 2</source>
        <translation>Mathematical expression that defines the sound of channel 2</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>E&amp;jemplos</source>
        <translation>E&amp;xamples</translation>
    </message>
    <message>
        <source>Duración del sonido en milisegundos (Alt+T)</source>
        <translation>Length of the sound in milliseconds (Alt+T)</translation>
    </message>
    <message>
        <source>El valor de cada muestra del canal 1; X es el número de la muestra, desde 0. Por ejemplo 100*SIN(2*PI*440*X/11025)</source>
        <translation>The value of each sample of channel 1; X is the sample&apos;s number, from 0. For example 100*SIN(2*PI*440*X/11025)</translation>
    </message>
    <message>
        <source>El valor de cada muestra del canal 2 (solo en estéreo)</source>
        <translation>The value of each sample of channel 2 (stereo only)</translation>
    </message>
    <message>
        <source>Sintetiza el sonido (Intro)</source>
        <translation>Synthesizes the sound (Enter)</translation>
    </message>
    <message>
        <source>Cierra sin sintetizar (Esc)</source>
        <translation>Closes without synthesizing (Esc)</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormTaulaDobleEntrada</name>
    <message>
        <source>Sonido uniforme</source>
        <translation>Uniform sound</translation>
    </message>
    <message>
        <source>&amp;Tiempo (milisegundos)</source>
        <translation>&amp;Time (milliseconds)</translation>
    </message>
    <message>
        <source>&amp;Attack (ms.)</source>
        <translation>&amp;Attack (ms)</translation>
    </message>
    <message>
        <source>&amp;Decay (ms.)</source>
        <translation>&amp;Decay (ms)</translation>
    </message>
    <message>
        <source>De&amp;cay (%)</source>
        <translation>De&amp;cay (%)</translation>
    </message>
    <message>
        <source>&amp;Sustain (ms.)</source>
        <translation>&amp;Sustain (ms)</translation>
    </message>
    <message>
        <source>&amp;Release (ms.)</source>
        <translation>&amp;Release (ms)</translation>
    </message>
    <message>
        <source>Següent</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Suprimir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Enganxar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Gràfica</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>D&apos;acord</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel.lar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Ejemp&amp;los</source>
        <translation>E&amp;xamples</translation>
    </message>
    <message>
        <source>Pasa a la celda siguiente (Intro)</source>
        <translation>Moves to the next cell (Enter)</translation>
    </message>
    <message>
        <source>Vuelve a la celda anterior</source>
        <translation>Goes back to the previous cell</translation>
    </message>
    <message>
        <source>Inserta una fila vacía en la fila actual</source>
        <translation>Inserts an empty row at the current row</translation>
    </message>
    <message>
        <source>Borra la fila actual</source>
        <translation>Deletes the current row</translation>
    </message>
    <message>
        <source>Pone 0 en todas las celdas</source>
        <translation>Puts 0 in every cell</translation>
    </message>
    <message>
        <source>Pega la tabla del portapapeles: frecuencia, tabulador y amplitud en cada línea</source>
        <translation>Pastes the table from the clipboard: frequency, tab and amplitude on each line</translation>
    </message>
    <message>
        <source>Copia la tabla al portapapeles</source>
        <translation>Copies the table to the clipboard</translation>
    </message>
    <message>
        <source>Muestra la tabla como un gráfico de barras</source>
        <translation>Shows the table as a bar graph</translation>
    </message>
    <message>
        <source>Sintetiza el sonido (Intro fuera de la tabla)</source>
        <translation>Synthesizes the sound (Enter outside the table)</translation>
    </message>
    <message>
        <source>Cierra sin sintetizar (Esc)</source>
        <translation>Closes without synthesizing (Esc)</translation>
    </message>
    <message>
        <source>Frecuencia en Hz y amplitud en unidades de muestra de cada parcial; la tabla termina en una fila 0, 0</source>
        <translation>Frequency in Hz and amplitude in sample units of each partial; the table ends at a row 0, 0</translation>
    </message>
    <message>
        <source>Frecuencia de muestreo, canales y bits del sonido</source>
        <translation>Sample rate, channels and bits of the sound</translation>
    </message>
    <message>
        <source>Amplitud constante durante el tiempo; sin marcar, la envolvente da forma al sonido</source>
        <translation>Constant amplitude for the whole time; unchecked, the envelope shapes the sound</translation>
    </message>
    <message>
        <source>Duración de un sonido uniforme, en milisegundos (Alt+T)</source>
        <translation>Length of a uniform sound, in milliseconds (Alt+T)</translation>
    </message>
    <message>
        <source>Subida de 0 a la amplitud completa, en milisegundos (Alt+A)</source>
        <translation>Rise from 0 to the full amplitude, in milliseconds (Alt+A)</translation>
    </message>
    <message>
        <source>Bajada hasta el nivel de sostenimiento, en milisegundos (Alt+D)</source>
        <translation>Fall to the sustain level, in milliseconds (Alt+D)</translation>
    </message>
    <message>
        <source>Cuánto baja la amplitud durante el decay, en % (Alt+C)</source>
        <translation>How far the amplitude falls during the decay, in % (Alt+C)</translation>
    </message>
    <message>
        <source>Tiempo en el nivel de sostenimiento, en milisegundos (Alt+S)</source>
        <translation>Time at the sustain level, in milliseconds (Alt+S)</translation>
    </message>
    <message>
        <source>Bajada final hasta 0, en milisegundos (Alt+R)</source>
        <translation>Final fall to 0, in milliseconds (Alt+R)</translation>
    </message>
    <message>
        <source>Tabla de parciales</source>
        <translation>Table of partials</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
</context>
</TS>
