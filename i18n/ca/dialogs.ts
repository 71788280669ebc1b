<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>CoefficientGraph</name>
    <message>
        <source>Amplitud</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Frecuencia (Hz.)</source>
        <translation>Freqüència (Hz)</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Acepta lo elegido (Intro)</source>
        <translation>Accepta el que s&apos;ha triat (Retorn)</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Cierra sin cambiar nada (Esc)</source>
        <translation>Tanca sense canviar res (Esc)</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Ajuda</translation>
    </message>
</context>
<context>
    <name>HelpButtons</name>
    <message>
        <source>Abre la página del manual sobre este cuadro (F1)</source>
        <translation>Obre la pàgina del manual sobre aquest quadre (F1)</translation>
    </message>
    <message>
        <source>Llena el cuadro con un ejemplo preparado, que se puede cambiar antes de aceptar</source>
        <translation>Omple el quadre amb un exemple preparat, que es pot canviar abans d&apos;acceptar</translation>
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
        <translation>11025 Hz, Estèreo, 8 bits</translation>
    </message>
    <message>
        <source>11025 Hz, Mono, 16 bits</source>
        <translation>11025 Hz, Mono, 16 bits</translation>
    </message>
    <message>
        <source>11025 Hz, Estéreo, 16 bits</source>
        <translation>11025 Hz, Estèreo, 16 bits</translation>
    </message>
    <message>
        <source>22050 Hz, Mono, 8 bits</source>
        <translation>22050 Hz, Mono, 8 bits</translation>
    </message>
    <message>
        <source>22050 Hz, Estéreo, 8 bits</source>
        <translation>22050 Hz, Estèreo, 8 bits</translation>
    </message>
    <message>
        <source>22050 Hz, Mono, 16 bits</source>
        <translation>22050 Hz, Mono, 16 bits</translation>
    </message>
    <message>
        <source>22050 Hz, Estéreo, 16 bits</source>
        <translation>22050 Hz, Estèreo, 16 bits</translation>
    </message>
    <message>
        <source>44100 Hz, Mono, 8 bits</source>
        <translation>44100 Hz, Mono, 8 bits</translation>
    </message>
    <message>
        <source>44100 Hz, Estéreo, 8 bits</source>
        <translation>44100 Hz, Estèreo, 8 bits</translation>
    </message>
    <message>
        <source>44100 Hz, Mono, 16 bits</source>
        <translation>44100 Hz, Mono, 16 bits</translation>
    </message>
    <message>
        <source>44100 Hz, Estéreo, 16 bits</source>
        <translation>44100 Hz, Estèreo, 16 bits</translation>
    </message>
</context>
<context>
    <name>ZoomMenu</name>
    <message>
        <source>Ninguna</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation>Segons</translation>
    </message>
    <message>
        <source>Milisegundos</source>
        <translation>Mil·lisegons</translation>
    </message>
    <message>
        <source>Muestras</source>
        <translation>Mostres</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Amplia</translation>
    </message>
    <message>
        <source>Reducir</source>
        <translation>Redueix</translation>
    </message>
    <message>
        <source>Tamaño original</source>
        <translation>Mida original</translation>
    </message>
    <message>
        <source>Ver todo</source>
        <translation>Mostra-ho tot</translation>
    </message>
    <message>
        <source>Ampliar la selección</source>
        <translation>Amplia la selecció</translation>
    </message>
    <message>
        <source>Ampliar verticalmente</source>
        <translation>Amplia verticalment</translation>
    </message>
    <message>
        <source>Reducir verticalmente</source>
        <translation>Redueix verticalment</translation>
    </message>
    <message>
        <source>Amplitud original</source>
        <translation>Amplitud original</translation>
    </message>
    <message>
        <source>Regla de tiempo</source>
        <translation>Regle de temps</translation>
    </message>
    <message>
        <source>Escala de amplitud</source>
        <translation>Escala d&apos;amplitud</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::CoefficientGraphArea</name>
    <message>
        <source>Gráfica de los parciales</source>
        <translation>Gràfica dels parcials</translation>
    </message>
    <message>
        <source>Una barra roja por parcial: su amplitud sobre su frecuencia</source>
        <translation>Una barra vermella per parcial: la seva amplitud sobre la seva freqüència</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::FormatRadioGroups</name>
    <message>
        <source>&amp;Frecuencia de muestreo</source>
        <translation>&amp;Freqüència de mostreig</translation>
    </message>
    <message>
        <source>&amp;Bits/muestra</source>
        <translation>&amp;Bits/mostra</translation>
    </message>
    <message>
        <source>Nº de &amp;canales</source>
        <translation>Nombre de &amp;canals</translation>
    </message>
    <message>
        <source>&amp;Mono</source>
        <translation>&amp;Mono</translation>
    </message>
    <message>
        <source>&amp;Estéreo</source>
        <translation>&amp;Estèreo</translation>
    </message>
    <message>
        <source>11025 muestras por segundo (Alt+1)</source>
        <translation>11025 mostres per segon (Alt+1)</translation>
    </message>
    <message>
        <source>22050 muestras por segundo (Alt+2)</source>
        <translation>22050 mostres per segon (Alt+2)</translation>
    </message>
    <message>
        <source>44100 muestras por segundo, calidad de CD (Alt+4)</source>
        <translation>44100 mostres per segon, qualitat de CD (Alt+4)</translation>
    </message>
    <message>
        <source>8 bits por muestra: valores de -128 a 127 (Alt+8)</source>
        <translation>8 bits per mostra: valors de -128 a 127 (Alt+8)</translation>
    </message>
    <message>
        <source>16 bits por muestra: valores de -32768 a 32767 (Alt+6)</source>
        <translation>16 bits per mostra: valors de -32768 a 32767 (Alt+6)</translation>
    </message>
    <message>
        <source>Un canal (Alt+M)</source>
        <translation>Un canal (Alt+M)</translation>
    </message>
    <message>
        <source>Dos canales, izquierdo y derecho (Alt+E)</source>
        <translation>Dos canals, esquerre i dret (Alt+E)</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::FormatTextDialog</name>
    <message>
        <source>&amp;Pegar</source>
        <translation>Enga&amp;nxa</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Obre...</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>E&amp;jemplos</source>
        <translation>E&amp;xemples</translation>
    </message>
    <message>
        <source>El texto que se convierte en sonido al aceptar</source>
        <translation>El text que es converteix en so en acceptar</translation>
    </message>
    <message>
        <source>Pone el texto del portapapeles en lugar del del cuadro (Alt+P)</source>
        <translation>Posa el text del porta-retalls en lloc del del quadre (Alt+N)</translation>
    </message>
    <message>
        <source>Pone en el cuadro las líneas de un archivo de texto (Alt+A)</source>
        <translation>Posa al quadre les línies d&apos;un fitxer de text (Alt+O)</translation>
    </message>
    <message>
        <source>Convierte el texto en el sonido nuevo (Intro fuera del cuadro)</source>
        <translation>Converteix el text en el so nou (Retorn fora del quadre)</translation>
    </message>
    <message>
        <source>Cierra sin cambiar el sonido (Esc)</source>
        <translation>Tanca sense canviar el so (Esc)</translation>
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
        <translation>%1 Hz, %2 bits, estèreo</translation>
    </message>
    <message>
        <source>%1 Hz, %2 bits, mono</source>
        <translation>%1 Hz, %2 bits, mono</translation>
    </message>
    <message>
        <source>Entrada en directo - Tarvelo</source>
        <translation>Entrada en directe - Tarvelo</translation>
    </message>
    <message>
        <source>Osciloscopio:</source>
        <translation>Oscil·loscopi:</translation>
    </message>
    <message>
        <source>Escuchando la entrada: %1</source>
        <translation>S&apos;escolta l&apos;entrada: %1</translation>
    </message>
    <message>
        <source>No se escucha la entrada.</source>
        <translation>No s&apos;escolta l&apos;entrada.</translation>
    </message>
    <message>
        <source>pico / RMS</source>
        <translation>pic / RMS</translation>
    </message>
    <message>
        <source>disparo: cruce por cero ascendente</source>
        <translation>disparador: pas per zero ascendent</translation>
    </message>
    <message>
        <source>sin disparo</source>
        <translation>sense disparador</translation>
    </message>
    <message>
        <source>%1 Hz   %2   %3 cents</source>
        <translation>%1 Hz   %2   %3 cents</translation>
    </message>
    <message>
        <source>Cuántos milisegundos muestra el osciloscopio</source>
        <translation>Quants mil·lisegons mostra l&apos;oscil·loscopi</translation>
    </message>
    <message>
        <source>El nivel de pico y RMS de cada canal, un osciloscopio y la frecuencia de la entrada con su nota</source>
        <translation>El nivell de pic i RMS de cada canal, un oscil·loscopi i la freqüència de l&apos;entrada amb la seva nota</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Nota %1, %2 Hz</source>
        <translation>Nota %1, %2 Hz</translation>
    </message>
    <message>
        <source>Sin frecuencia</source>
        <translation>Sense freqüència</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::PartialGridModel</name>
    <message>
        <source>Frecuencia</source>
        <translation>Freqüència</translation>
    </message>
    <message>
        <source>Amplitud</source>
        <translation>Amplitud</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::SpectrogramPane</name>
    <message>
        <source>Espectrograma</source>
        <translation>Espectrograma</translation>
    </message>
    <message>
        <source>El nivel de cada frecuencia a lo largo del tiempo, columna a columna con la vista</source>
        <translation>El nivell de cada freqüència al llarg del temps, columna a columna amb la vista</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::SpectrogramParametersDialog</name>
    <message>
        <source>Parámetros del espectrograma</source>
        <translation>Paràmetres de l&apos;espectrograma</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Nombres de las notas en el eje de frecuencias</source>
        <translation>Noms de les notes a l&apos;eix de freqüències</translation>
    </message>
    <message>
        <source>Tamaño de la ventana (muestras):</source>
        <translation>Mida de la finestra (mostres):</translation>
    </message>
    <message>
        <source>Salto (muestras):</source>
        <translation>Salt (mostres):</translation>
    </message>
    <message>
        <source>Función de ventana:</source>
        <translation>Funció de finestra:</translation>
    </message>
    <message>
        <source>Frecuencia máxima (Hz, 0 = la mitad de la de muestreo):</source>
        <translation>Freqüència màxima (Hz, 0 = la meitat de la de mostreig):</translation>
    </message>
    <message>
        <source>Las muestras de cada transformada</source>
        <translation>Les mostres de cada transformada</translation>
    </message>
    <message>
        <source>Las muestras entre el comienzo de una columna y el de la siguiente</source>
        <translation>Les mostres entre el començament d&apos;una columna i el de la següent</translation>
    </message>
    <message>
        <source>La función de ventana que se aplica a las muestras antes de la transformada</source>
        <translation>La funció de finestra que s&apos;aplica a les mostres abans de la transformada</translation>
    </message>
    <message>
        <source>La frecuencia en lo alto del espectrograma</source>
        <translation>La freqüència a dalt de tot de l&apos;espectrograma</translation>
    </message>
    <message>
        <source>Marca el eje con las notas Do de cada octava en lugar de hercios</source>
        <translation>Marca l&apos;eix amb les notes Do de cada octava en lloc d&apos;hertzs</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::SpectrumPlotArea</name>
    <message>
        <source>Frecuencia (Hz)</source>
        <translation>Freqüència (Hz)</translation>
    </message>
    <message>
        <source>Nivel (dB)</source>
        <translation>Nivell (dB)</translation>
    </message>
    <message>
        <source>Amplitud</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Espectro</source>
        <translation>Espectre</translation>
    </message>
    <message>
        <source>El nivel de cada frecuencia de la selección, con los picos más fuertes marcados con su nota</source>
        <translation>El nivell de cada freqüència de la selecció, amb els pics més forts marcats amb la seva nota</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::SpectrumWindow</name>
    <message>
        <source>Espectro</source>
        <translation>Espectre</translation>
    </message>
    <message>
        <source>Copiar en el portapapeles</source>
        <translation>Copia al porta-retalls</translation>
    </message>
    <message>
        <source>Copiar valores</source>
        <translation>Copia els valors</translation>
    </message>
    <message>
        <source>Exportar imagen...</source>
        <translation>Exporta la imatge...</translation>
    </message>
    <message>
        <source>Volver</source>
        <translation>Torna</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Longitud de la selección</source>
        <translation>Longitud de la selecció</translation>
    </message>
    <message>
        <source>Lineal</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Logarítmica</source>
        <translation>Logarítmica</translation>
    </message>
    <message>
        <source>Ventana:</source>
        <translation>Finestra:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Mida:</translation>
    </message>
    <message>
        <source>Amplitud:</source>
        <translation>Amplitud:</translation>
    </message>
    <message>
        <source>Frecuencia:</source>
        <translation>Freqüència:</translation>
    </message>
    <message>
        <source>Espectro - %1 muestras (%2 ms) desde %3 - tamaño %4</source>
        <translation>Espectre - %1 mostres (%2 ms) des de %3 - mida %4</translation>
    </message>
    <message>
        <source>Exportar imagen</source>
        <translation>Exporta la imatge</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png);;Imagen SVG (*.svg)</source>
        <translation>Imatge PNG (*.png);;Imatge SVG (*.svg)</translation>
    </message>
    <message>
        <source>La función de ventana que se aplica a las muestras antes de la transformada</source>
        <translation>La funció de finestra que s&apos;aplica a les mostres abans de la transformada</translation>
    </message>
    <message>
        <source>El número de muestras de la transformada</source>
        <translation>El nombre de mostres de la transformada</translation>
    </message>
    <message>
        <source>La escala del nivel: decibelios o lineal</source>
        <translation>L&apos;escala del nivell: decibels o lineal</translation>
    </message>
    <message>
        <source>La escala de las frecuencias: lineal o logarítmica</source>
        <translation>L&apos;escala de les freqüències: lineal o logarítmica</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormFormatoRadio</name>
    <message>
        <source>Formato audio</source>
        <translation>Format d&apos;àudio</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Ajuda</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormFormatoRadioImportarPartitura</name>
    <message>
        <source>Importar Partitura</source>
        <translation>Importa una partitura</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormFormatoRadioImportarSonido</name>
    <message>
        <source>Importar sonido</source>
        <translation>Importa un so</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormGraficaCoefcientesDeFourier</name>
    <message>
        <source>Gráfica coeficentes de Fourier</source>
        <translation>Gràfica de coeficients de Fourier</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimeix</translation>
    </message>
    <message>
        <source>Copiar en el portapapeles</source>
        <translation>Copia al porta-retalls</translation>
    </message>
    <message>
        <source>Opciones...</source>
        <translation>Opcions...</translation>
    </message>
    <message>
        <source>Ajustar</source>
        <translation>Ajusta</translation>
    </message>
    <message>
        <source>Volver</source>
        <translation>Torna</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormIrAMuestra</name>
    <message>
        <source>Ir a muestra, milisegundo o byte</source>
        <translation>Ves a una mostra, un mil·lisegon o un byte</translation>
    </message>
    <message>
        <source>Muestras</source>
        <translation>Mostres</translation>
    </message>
    <message>
        <source>Milisegundos</source>
        <translation>Mil·lisegons</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Dónde empieza la vista: un número de muestra, un milisegundo o un byte de los datos del sonido</source>
        <translation>On comença la vista: un número de mostra, un mil·lisegon o un byte de les dades del so</translation>
    </message>
    <message>
        <source>El número es una muestra, desde 0</source>
        <translation>El número és una mostra, des de 0</translation>
    </message>
    <message>
        <source>El número es un tiempo en milisegundos</source>
        <translation>El número és un temps en mil·lisegons</translation>
    </message>
    <message>
        <source>El número es una posición en bytes dentro de los datos</source>
        <translation>El número és una posició en bytes dins de les dades</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>Posició</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormNumeroCoeficientesDeFourier</name>
    <message>
        <source>Número de coeficientes de Fourier</source>
        <translation>Nombre de coeficients de Fourier</translation>
    </message>
    <message>
        <source>Cuántos armónicos de la selección se calculan, de 1 a 200</source>
        <translation>Quants harmònics de la selecció es calculen, de 1 a 200</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormOpcionesDePresentacion</name>
    <message>
        <source>Opciones de presentación</source>
        <translation>Opcions de presentació</translation>
    </message>
    <message>
        <source>Herramientas</source>
        <translation>Eines</translation>
    </message>
    <message>
        <source>Resumen</source>
        <translation>Resum</translation>
    </message>
    <message>
        <source>Barra de estado</source>
        <translation>Barra d&apos;estat</translation>
    </message>
    <message>
        <source>Nivel cero</source>
        <translation>Nivell zero</translation>
    </message>
    <message>
        <source>Líneas &amp;verticales</source>
        <translation>Línies &amp;verticals</translation>
    </message>
    <message>
        <source>Líneas horizontales</source>
        <translation>Línies horitzontals</translation>
    </message>
    <message>
        <source>La barra de botones de arriba</source>
        <translation>La barra de botons de dalt</translation>
    </message>
    <message>
        <source>La franja con todo el sonido, sobre los canales</source>
        <translation>La franja amb tot el so, sobre els canals</translation>
    </message>
    <message>
        <source>Las dos líneas de lecturas de abajo</source>
        <translation>Les dues línies de lectures de baix</translation>
    </message>
    <message>
        <source>La línea del valor 0 de cada canal</source>
        <translation>La línia del valor 0 de cada canal</translation>
    </message>
    <message>
        <source>Líneas punteadas en los bordes de los canales (Alt+V)</source>
        <translation>Línies puntejades a les vores dels canals (Alt+V)</translation>
    </message>
    <message>
        <source>Líneas punteadas a cuartos de la escala</source>
        <translation>Línies puntejades a quarts de l&apos;escala</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormOpcionesPresentacionGrafica</name>
    <message>
        <source>Opciones de presentación de la gráfica</source>
        <translation>Opcions de presentació de la gràfica</translation>
    </message>
    <message>
        <source>La amplitud en lo alto de la gráfica, de 2 a 40000</source>
        <translation>L&apos;amplitud a dalt de tot de la gràfica, de 2 a 40000</translation>
    </message>
    <message>
        <source>La frecuencia, en Hz, de la décima línea vertical de la gráfica</source>
        <translation>La freqüència, en Hz, de la desena línia vertical de la gràfica</translation>
    </message>
    <message>
        <source>Valor máximo de la Y:</source>
        <translation>Valor màxim de la Y:</translation>
    </message>
    <message>
        <source>Valor máximo de la X:</source>
        <translation>Valor màxim de la X:</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormSintetizar</name>
    <message>
        <source>Síntesis de un sonido mediante su expresión matemática</source>
        <translation>Síntesi d&apos;un so mitjançant la seva expressió matemàtica</translation>
    </message>
    <message>
        <source>&amp;Tiempo (milisegundos)</source>
        <translation>&amp;Temps (mil·lisegons)</translation>
    </message>
    <message>
        <source>Expresión matemática que define el sonido del canal 1</source>
        <translation>Expressió matemàtica que defineix el so del canal 1</translation>
    </message>
    <message>
        <source>Expresión matemática que define el sonido del canal 2</source>
        <translation>Expressió matemàtica que defineix el so del canal 2</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>E&amp;jemplos</source>
        <translation>E&amp;xemples</translation>
    </message>
    <message>
        <source>Duración del sonido en milisegundos (Alt+T)</source>
        <translation>Durada del so en mil·lisegons (Alt+T)</translation>
    </message>
    <message>
        <source>El valor de cada muestra del canal 1; X es el número de la muestra, desde 0. Por ejemplo 100*SIN(2*PI*440*X/11025)</source>
        <translation>El valor de cada mostra del canal 1; X és el número de la mostra, des de 0. Per exemple 100*SIN(2*PI*440*X/11025)</translation>
    </message>
    <message>
        <source>El valor de cada muestra del canal 2 (solo en estéreo)</source>
        <translation>El valor de cada mostra del canal 2 (només en estèreo)</translation>
    </message>
    <message>
        <source>Sintetiza el sonido (Intro)</source>
        <translation>Sintetitza el so (Retorn)</translation>
    </message>
    <message>
        <source>Cierra sin sintetizar (Esc)</source>
        <translation>Tanca sense sintetitzar (Esc)</translation>
    </message>
</context>
<context>
    <name>tarvelo::gui::TFormTaulaDobleEntrada</name>
    <message>
        <source>Sonido uniforme</source>
        <translation>So uniforme</translation>
    </message>
    <message>
        <source>&amp;Tiempo (milisegundos)</source>
        <translation>&amp;Temps (mil·lisegons)</translation>
    </message>
    <message>
        <source>&amp;Attack (ms.)</source>
        <translation>&amp;Atac (ms)</translation>
    </message>
    <message>
        <source>&amp;Decay (ms.)</source>
        <translation>&amp;Caiguda (ms)</translation>
    </message>
    <message>
        <source>De&amp;cay (%)</source>
        <translation>Caigu&amp;da (%)</translation>
    </message>
    <message>
        <source>&amp;Sustain (ms.)</source>
        <translation>&amp;Sosteniment (ms)</translation>
    </message>
    <message>
        <source>&amp;Release (ms.)</source>
        <translation>Allibe&amp;rament (ms)</translation>
    </message>
    <message>
        <source>Següent</source>
        <translation>Següent</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Suprimir</source>
        <translation>Suprimir</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Enganxar</source>
        <translation>Enganxar</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Gràfica</source>
        <translation>Gràfica</translation>
    </message>
    <message>
        <source>D&apos;acord</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel.lar</source>
        <translation>Cancel.lar</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Ejemp&amp;los</source>
        <translation>Exemp&amp;les</translation>
    </message>
    <message>
        <source>Pasa a la celda siguiente (Intro)</source>
        <translation>Passa a la cel·la següent (Retorn)</translation>
    </message>
    <message>
        <source>Vuelve a la celda anterior</source>
        <translation>Torna a la cel·la anterior</translation>
    </message>
    <message>
        <source>Inserta una fila vacía en la fila actual</source>
        <translation>Insereix una fila buida a la fila actual</translation>
    </message>
    <message>
        <source>Borra la fila actual</source>
        <translation>Esborra la fila actual</translation>
    </message>
    <message>
        <source>Pone 0 en todas las celdas</source>
        <translation>Posa 0 a totes les cel·les</translation>
    </message>
    <message>
        <source>Pega la tabla del portapapeles: frecuencia, tabulador y amplitud en cada línea</source>
        <translation>Enganxa la taula del porta-retalls: freqüència, tabulador i amplitud a cada línia</translation>
    </message>
    <message>
        <source>Copia la tabla al portapapeles</source>
        <translation>Copia la taula al porta-retalls</translation>
    </message>
    <message>
        <source>Muestra la tabla como un gráfico de barras</source>
        <translation>Mostra la taula com un gràfic de barres</translation>
    </message>
    <message>
        <source>Sintetiza el sonido (Intro fuera de la tabla)</source>
        <translation>Sintetitza el so (Retorn fora de la taula)</translation>
    </message>
    <message>
        <source>Cierra sin sintetizar (Esc)</source>
        <translation>Tanca sense sintetitzar (Esc)</translation>
    </message>
    <message>
        <source>Frecuencia en Hz y amplitud en unidades de muestra de cada parcial; la tabla termina en una fila 0, 0</source>
        <translation>Freqüència en Hz i amplitud en unitats de mostra de cada parcial; la taula acaba en una fila 0, 0</translation>
    </message>
    <message>
        <source>Frecuencia de muestreo, canales y bits del sonido</source>
        <translation>Freqüència de mostreig, canals i bits del so</translation>
    </message>
    <message>
        <source>Amplitud constante durante el tiempo; sin marcar, la envolvente da forma al sonido</source>
        <translation>Amplitud constant durant tot el temps; sense marcar, l&apos;envolupant dona forma al so</translation>
    </message>
    <message>
        <source>Duración de un sonido uniforme, en milisegundos (Alt+T)</source>
        <translation>Durada d&apos;un so uniforme, en mil·lisegons (Alt+T)</translation>
    </message>
    <message>
        <source>Subida de 0 a la amplitud completa, en milisegundos (Alt+A)</source>
        <translation>Pujada de 0 a l&apos;amplitud completa, en mil·lisegons (Alt+A)</translation>
    </message>
    <message>
        <source>Bajada hasta el nivel de sostenimiento, en milisegundos (Alt+D)</source>
        <translation>Baixada fins al nivell de sosteniment, en mil·lisegons (Alt+C)</translation>
    </message>
    <message>
        <source>Cuánto baja la amplitud durante el decay, en % (Alt+C)</source>
        <translation>Quant baixa l&apos;amplitud durant la caiguda, en % (Alt+D)</translation>
    </message>
    <message>
        <source>Tiempo en el nivel de sostenimiento, en milisegundos (Alt+S)</source>
        <translation>Temps al nivell de sosteniment, en mil·lisegons (Alt+S)</translation>
    </message>
    <message>
        <source>Bajada final hasta 0, en milisegundos (Alt+R)</source>
        <translation>Baixada final fins a 0, en mil·lisegons (Alt+R)</translation>
    </message>
    <message>
        <source>Tabla de parciales</source>
        <translation>Taula de parcials</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
</context>
</TS>
