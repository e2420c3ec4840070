<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>1 row</source>
        <translation>1 fila</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 filas</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 línea</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 líneas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save the lines that could not be read</source>
        <translation>Guardar las líneas que no se pudieron leer</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
    <message>
        <source>Export List...</source>
        <translation>Exportar lista…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>the system gives no reason</source>
        <translation>el sistema no indica ningún motivo</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is too large to be a lock file</source>
        <translation>es demasiado grande para ser un archivo de bloqueo</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a file</source>
        <translation>es una tubería (FIFO), no un archivo</translation>
    </message>
    <message>
        <source>it is a device or a socket, not a file</source>
        <translation>es un dispositivo o un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is empty or damaged</source>
        <translation>está vacío o dañado</translation>
    </message>
    <message>
        <source>it was made by process %1 on the computer “%2”, where this one cannot see whether that process still runs</source>
        <translation>lo creó el proceso %1 en el equipo «%2», y desde este equipo no se puede comprobar si ese proceso sigue en ejecución</translation>
    </message>
    <message>
        <source>another window holds it now</source>
        <translation>ahora lo tiene otra ventana</translation>
    </message>
    <message>
        <source> (process %1 on %2)</source>
        <translation> (proceso %1 en %2)</translation>
    </message>
    <message>
        <source> field(s)</source>
        <translation> campo(s)</translation>
    </message>
    <message>
        <source>How many fields the value is written over, from its column on</source>
        <translation>Cuántos campos ocupa el valor a partir de su columna</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importando %1…</translation>
    </message>
    <message>
        <source>Reading %1 stopped: %2</source>
        <translation>Se interrumpió la lectura de %1: %2</translation>
    </message>
    <message>
        <source>There is not enough memory to import %1; the list is as it was.</source>
        <translation>No hay memoria suficiente para importar %1; la lista queda como estaba.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Exporting to %1…</source>
        <translation>Exportando a %1…</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>orvanta::EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>C&amp;ortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>&amp;Delete Rows</source>
        <translation>&amp;Eliminar filas</translation>
    </message>
</context>
<context>
    <name>orvanta::EpochSelector</name>
    <message>
        <source>Not an epoch: type a B or J epoch (B1975.5, J2016.0), a Julian date (JD2460000.5) or a date YYYY-MM-DD</source>
        <translation>No es una época: escriba una época B o J (B1975.5, J2016.0), una fecha juliana (JD2460000.5) o una fecha AAAA-MM-DD</translation>
    </message>
    <message>
        <source>Epoch:</source>
        <translation>Época:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Observed:</source>
        <translation>Observada:</translation>
    </message>
    <message>
        <source>Epoch of observation of the FK4 positions: a B or J epoch, a Julian date JD... or a date YYYY-MM-DD</source>
        <translation>Época de observación de las posiciones FK4: una época B o J, una fecha juliana JD… o una fecha AAAA-MM-DD</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Sistema:</translation>
    </message>
</context>
<context>
    <name>orvanta::FileTypes</name>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Text files (%1);;All files (*)</source>
        <translation>Archivos de texto (%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Tab-separated files (*.tsv *.tab);;</source>
        <translation>Archivos separados por tabuladores (*.tsv *.tab);;</translation>
    </message>
    <message>
        <source>Comma-separated files (*.csv);;</source>
        <translation>Archivos separados por comas (*.csv);;</translation>
    </message>
</context>
<context>
    <name>orvanta::FormatSelector</name>
    <message>
        <source>Input Format</source>
        <translation>Formato de entrada</translation>
    </message>
    <message>
        <source>RA:</source>
        <translation>AR:</translation>
    </message>
    <message>
        <source>Dec:</source>
        <translation>Dec:</translation>
    </message>
    <message>
        <source>Decimals:</source>
        <translation>Decimales:</translation>
    </message>
    <message>
        <source>Localised decimal point</source>
        <translation>Separador decimal local</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>Localised decimal point (%1)</source>
        <translation>Separador decimal local (%1)</translation>
    </message>
    <message>
        <source>Not applicable for this locality (your decimal point is a period).</source>
        <translation>No procede en esta configuración regional (su separador decimal es el punto).</translation>
    </message>
</context>
<context>
    <name>orvanta::ImportPreviewDialog</name>
    <message>
        <source>hours or degrees?</source>
        <translation>¿horas o grados?</translation>
    </message>
    <message>
        <source>Decimal comma</source>
        <translation>Coma decimal</translation>
    </message>
    <message>
        <source>First line is a heading</source>
        <translation>La primera línea es un encabezado</translation>
    </message>
    <message>
        <source>List layout:</source>
        <translation>Disposición de la lista:</translation>
    </message>
    <message>
        <source>RA layout:</source>
        <translation>Notación AR:</translation>
    </message>
    <message>
        <source>Dec layout:</source>
        <translation>Notación Dec:</translation>
    </message>
    <message>
        <source>Label column:</source>
        <translation>Columna de etiqueta:</translation>
    </message>
    <message>
        <source>RA column:</source>
        <translation>Columna AR:</translation>
    </message>
    <message>
        <source>Dec column:</source>
        <translation>Columna Dec:</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>Detectado: %1.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>RA, Dec and the label must be different columns</source>
        <translation>AR, Dec y la etiqueta deben estar en columnas distintas</translation>
    </message>
    <message>
        <source>The RA values could be hours or degrees: choose the RA layout.</source>
        <translation>Los valores de AR podrían ser horas o grados: elija la notación AR.</translation>
    </message>
    <message>
        <source>Which fields hold RA and Dec cannot be told (%1): choose the columns.</source>
        <translation>No se puede saber qué campos contienen AR y Dec (%1): elija las columnas.</translation>
    </message>
    <message>
        <source>How the values are written cannot be told (%1): choose the layouts.</source>
        <translation>No se puede saber cómo están escritos los valores (%1): elija las notaciones.</translation>
    </message>
    <message>
        <source>RA reads as</source>
        <translation>AR leída como</translation>
    </message>
    <message>
        <source>Dec reads as</source>
        <translation>Dec leída como</translation>
    </message>
    <message>
        <source>RA</source>
        <translation>AR</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Proper motion in RA (μα cos δ), in milliarcseconds a year</source>
        <translation>Movimiento propio en AR (μα cos δ), en milisegundos de arco por año</translation>
    </message>
    <message>
        <source>Proper motion in Dec, in milliarcseconds a year</source>
        <translation>Movimiento propio en Dec, en milisegundos de arco por año</translation>
    </message>
    <message>
        <source>Parallax, in milliarcseconds</source>
        <translation>Paralaje, en milisegundos de arco</translation>
    </message>
    <message>
        <source>Radial velocity, in km/s</source>
        <translation>Velocidad radial, en km/s</translation>
    </message>
    <message>
        <source>pmRA column:</source>
        <translation>Columna pmAR:</translation>
    </message>
    <message>
        <source>pmDec column:</source>
        <translation>Columna pmDec:</translation>
    </message>
    <message>
        <source>Parallax column:</source>
        <translation>Columna paralaje:</translation>
    </message>
    <message>
        <source>RV column:</source>
        <translation>Columna VR:</translation>
    </message>
    <message>
        <source>A motion column cannot be a column of RA or Dec</source>
        <translation>Una columna de movimiento no puede ser una columna de AR o Dec</translation>
    </message>
    <message>
        <source>pmRA</source>
        <translation>pmAR</translation>
    </message>
    <message>
        <source>pmDec</source>
        <translation>pmDec</translation>
    </message>
    <message>
        <source>Parallax</source>
        <translation>Paralaje</translation>
    </message>
    <message>
        <source>RV</source>
        <translation>VR</translation>
    </message>
</context>
<context>
    <name>orvanta::ListEdits</name>
    <message>
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Import of %1</source>
        <translation>Importación de %1</translation>
    </message>
</context>
<context>
    <name>orvanta::MainWindow</name>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>Input Epoch</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output Epoch</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Input Format</source>
        <translation>Formato de entrada</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>File Import</source>
        <translation>Importar archivo</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>List Export</source>
        <translation>Exportar lista</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vaciar la lista</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About Orvanta</source>
        <translation>A&amp;cerca de Orvanta</translation>
    </message>
    <message>
        <source>About Orvanta</source>
        <translation>Acerca de Orvanta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Exact Epochs</source>
        <translation>Épocas &amp;exactas</translation>
    </message>
    <message>
        <source>B and J presets are the Besselian and Julian epochs (J2000.0 = JD 2451545.0), not January 1, 0 h; the epoch box also takes B1975.5, J2016.0 or JD2460000.5, and JNow is the current instant</source>
        <translation>Los valores predefinidos B y J son las épocas besselianas y julianas (J2000.0 = JD 2451545.0), no el 1 de enero, 0 h; el campo de época admite también B1975.5, J2016.0 o JD2460000.5, y JNow es el instante actual</translation>
    </message>
    <message>
        <source>Added %1 %2</source>
        <translation>Añadido: %1 %2</translation>
    </message>
    <message>
        <source>Converting the list…</source>
        <translation>Convirtiendo la lista…</translation>
    </message>
    <message>
        <source>With another frame than FK5 in play, the B and J presets stand for the Besselian and Julian epochs (J2000.0 = JD 2451545.0)</source>
        <translation>Cuando interviene un sistema de referencia distinto de FK5, los valores predefinidos B y J corresponden a las épocas besselianas y julianas (J2000.0 = JD 2451545.0)</translation>
    </message>
    <message>
        <source>Cleared %1 - %2 undoes it</source>
        <translation>Lista vaciada (%1) – %2 lo deshace</translation>
    </message>
    <message>
        <source>Deleted %1 - %2 undoes it</source>
        <translation>Eliminado: %1 – %2 lo deshace</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <source>Details…</source>
        <translation>Detalles…</translation>
    </message>
    <message>
        <source>Import list</source>
        <translation>Importar lista</translation>
    </message>
    <message>
        <source>Import of %1 cancelled; the list is as it was</source>
        <translation>Importación de %1 cancelada; la lista queda como estaba</translation>
    </message>
    <message>
        <source>Imported %1 from %2</source>
        <translation>Importado: %1 de %2</translation>
    </message>
    <message>
        <source>%1; %2 could not be read</source>
        <translation>%1; no se pudo leer: %2</translation>
    </message>
    <message>
        <source>Export list</source>
        <translation>Exportar lista</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>Exportado: %1 a %2</translation>
    </message>
    <message>
        <source>Restoring the saved list: %1 of %2 rows</source>
        <translation>Restaurando la lista guardada: %1 de %2 filas</translation>
    </message>
    <message>
        <source>There is not enough memory to restore the saved list. It stays in the settings file as it is; rows added in this window are not saved.</source>
        <translation>No hay memoria suficiente para restaurar la lista guardada. Queda tal cual en el archivo de configuración; las filas añadidas en esta ventana no se guardan.</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria agotada</translation>
    </message>
    <message>
        <source>The workspace could not be saved to %1: %2.</source>
        <translation>No se pudo guardar el espacio de trabajo en %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>button</comment>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>Show &amp;Motions</source>
        <translation>Mostrar &amp;movimientos</translation>
    </message>
    <message>
        <source>Shows each row&apos;s proper motions, parallax and radial velocity as read</source>
        <translation>Muestra los movimientos propios, el paralaje y la velocidad radial de cada fila tal como se leyeron</translation>
    </message>
    <message>
        <source>Reading the saved workspace…</source>
        <translation>Leyendo el espacio de trabajo guardado…</translation>
    </message>
</context>
<context>
    <name>orvanta::ManualEntryGroup</name>
    <message>
        <source>Manual Entry</source>
        <translation>Entrada manual</translation>
    </message>
    <message>
        <source>&amp;RA:</source>
        <translation>A&amp;R:</translation>
    </message>
    <message>
        <source>&amp;Dec:</source>
        <translation>De&amp;c:</translation>
    </message>
    <message>
        <source>E&amp;nter</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>Use data entry &amp;mask</source>
        <translation>&amp;Máscara de entrada</translation>
    </message>
    <message>
        <source>does not read in the input format</source>
        <translation>no se ajusta al formato de entrada</translation>
    </message>
    <message>
        <source>RA: %1</source>
        <translation>AR: %1</translation>
    </message>
    <message>
        <source>Dec: %1</source>
        <translation>Dec: %1</translation>
    </message>
    <message>
        <source>Not entered. %1</source>
        <translation>No añadido. %1</translation>
    </message>
</context>
<context>
    <name>orvanta::ResultListModel</name>
    <message>
        <source>RA</source>
        <translation>AR</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>%1 de entrada</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation>%1 de salida</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Star motion applied: pmRA %1 and pmDec %2 mas a year, parallax %3 mas, RV %4 km/s</source>
        <translation>Movimiento de la estrella aplicado: pmAR %1 y pmDec %2 mas por año, paralaje %3 mas, VR %4 km/s</translation>
    </message>
    <message>
        <source>pmRA (mas/yr)</source>
        <translation>pmAR (mas/año)</translation>
    </message>
    <message>
        <source>pmDec (mas/yr)</source>
        <translation>pmDec (mas/año)</translation>
    </message>
    <message>
        <source>Parallax (mas)</source>
        <translation>Paralaje (mas)</translation>
    </message>
    <message>
        <source>RV (km/s)</source>
        <translation>VR (km/s)</translation>
    </message>
</context>
<context>
    <name>orvanta::SettingsLockNotice</name>
    <message>
        <source>The settings in %1 cannot be marked as in use: the lock file %2 cannot be made (%3). This window works as usual and saves its workspace when it closes, if the folder can be written by then.</source>
        <translation>La configuración de %1 no se puede marcar como en uso: no se puede crear el archivo de bloqueo %2 (%3). Esta ventana funciona con normalidad y guarda su espacio de trabajo al cerrarse, si para entonces se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <source>The settings in %1 are marked as in use by the lock file %2, but %3. If no other Orvanta window uses these settings, this window can take the lock over and save its workspace when it closes; otherwise it does not save it, so that the other window&apos;s list is kept.

Take the lock over?</source>
        <translation>La configuración de %1 está marcada como en uso por el archivo de bloqueo %2, pero %3. Si ninguna otra ventana de Orvanta usa esta configuración, esta ventana puede tomar el bloqueo y guardar su espacio de trabajo al cerrarse; si no, no lo guarda, para conservar la lista de la otra ventana.

¿Tomar el bloqueo?</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Tomar el bloqueo</translation>
    </message>
    <message>
        <source>Do Not Save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Not saving: these settings are marked as in use</source>
        <translation>Sin guardar: esta configuración está marcada como en uso</translation>
    </message>
    <message>
        <source>Took over the lock file %1</source>
        <translation>Se tomó el archivo de bloqueo %1</translation>
    </message>
    <message>
        <source>The lock file %1 could not be taken over (%2). This window does not save its workspace when it closes.</source>
        <translation>No se pudo tomar el archivo de bloqueo %1 (%2). Esta ventana no guarda su espacio de trabajo al cerrarse.</translation>
    </message>
    <message>
        <source>Another Orvanta window is using the settings in %1%2. This window works as usual but does not save its workspace when it closes, so the other window&apos;s list is kept. (The settings are marked as in use by the lock file %3.)</source>
        <translation>Otra ventana de Orvanta está usando la configuración de %1%2. Esta ventana funciona con normalidad, pero no guarda su espacio de trabajo al cerrarse, para conservar la lista de la otra ventana. (La configuración está marcada como en uso por el archivo de bloqueo %3.)</translation>
    </message>
    <message>
        <source>Not saving: another window uses these settings</source>
        <translation>Sin guardar: otra ventana usa esta configuración</translation>
    </message>
</context>
<context>
    <name>orvanta::AboutText</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Orvanta %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Converts equatorial coordinates (right ascension and declination) from the mean equator and equinox of one epoch to those of another.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Precession:&lt;/b&gt; the IAU 1976 model (Lieske et al. 1977); from FK5 to FK5 with the program&apos;s own constants, between frames with ERFA&apos;s. Neither it nor the IAU 2006 ecliptic is meant for epochs more than 2,000 years from J2000.0.&lt;br&gt;&lt;b&gt;Frames:&lt;/b&gt; FK5, FK4, ICRS, Galactic, Ecliptic and Apparent, converted through ICRS with ERFA. Apparent is the geocentric apparent place of its date (JNow unless chosen): true equator and equinox, IAU 2006/2000A, with aberration and light deflection. Galactic is the IAU 1958 system (l, b) tied to ICRS as ERFA&apos;s eraIcrs2g defines it (Hipparcos, ESA 1997); astropy ties it to FK4/FK5 instead, which differs by about 20 mas. Ecliptic is the mean ecliptic and equinox of the epoch, IAU 2006 (λ, β). Galactic and ecliptic longitudes are read and written in the RA degree layouts (DDD ...).&lt;br&gt;&lt;b&gt;Star motion:&lt;/b&gt; applied to rows imported with motion columns (chosen in the import preview): such a star is moved with its proper motion, parallax and radial velocity from the input epoch to the output epoch, and its row&apos;s tooltip says so; other positions are converted as they stand. orvanta-convert moves stars that have motion columns (--pm-ra-column, --pm-dec-column, --parallax-column, --rv-column) between --observed and --at.&lt;br&gt;&lt;b&gt;Epochs:&lt;/b&gt; B1900.0, B1950.0, J2000.0, J2050.0, today&apos;s date (JNow) or any date. The presets stand for January 1, 0 h of their year from FK5 to FK5, and for the exact Besselian and Julian epochs with Options &amp;gt; Exact Epochs or when another frame is in play; Exact Epochs also takes any B or J epoch or Julian date (J2016.0, JD2460000.5) and makes JNow the current instant.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Orvanta %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Convierte coordenadas ecuatoriales (ascensión recta y declinación) referidas al ecuador y el equinoccio medios de una época a los de otra.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Precesión:&lt;/b&gt; el modelo UAI 1976 (Lieske et al. 1977); de FK5 a FK5 con las constantes propias del programa, entre sistemas de referencia con las de ERFA. Ni este modelo ni la eclíptica UAI 2006 están pensados para épocas a más de 2000 años de J2000.0.&lt;br&gt;&lt;b&gt;Sistemas de referencia:&lt;/b&gt; FK5, FK4, ICRS, Galactic, Ecliptic y Apparent, convertidos a través del ICRS con ERFA. Apparent es la posición aparente geocéntrica de su fecha (JNow salvo que se elija otra): ecuador y equinoccio verdaderos, UAI 2006/2000A, con aberración y deflexión de la luz. Galactic es el sistema galáctico UAI 1958 (l, b) ligado al ICRS tal como lo define eraIcrs2g de ERFA (Hipparcos, ESA 1997); astropy lo liga en cambio a FK4/FK5, lo que supone una diferencia de unos 20 mas. Ecliptic es la eclíptica y el equinoccio medios de la época, UAI 2006 (λ, β). Las longitudes galácticas y eclípticas se leen y escriben en las notaciones AR en grados (DDD …).&lt;br&gt;&lt;b&gt;Movimiento de las estrellas:&lt;/b&gt; se aplica a las filas importadas con columnas de movimiento (elegidas en la vista previa de importación): una estrella así se mueve con su movimiento propio, paralaje y velocidad radial de la época de entrada a la de salida, y la información emergente de su fila lo indica; las demás posiciones se convierten tal como están. orvanta-convert mueve las estrellas que tienen columnas de movimiento (--pm-ra-column, --pm-dec-column, --parallax-column, --rv-column) entre --observed y --at.&lt;br&gt;&lt;b&gt;Épocas:&lt;/b&gt; B1900.0, B1950.0, J2000.0, J2050.0, la fecha de hoy (JNow) o cualquier fecha. Los valores predefinidos corresponden al 1 de enero, 0 h, de su año de FK5 a FK5, y a las épocas besselianas y julianas exactas con Opciones &amp;gt; Épocas exactas o cuando interviene otro sistema de referencia; Épocas exactas admite además cualquier época B o J o fecha juliana (J2016.0, JD2460000.5) y hace de JNow el instante actual.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>orvanta::ListFileChecks</name>
    <message>
        <source>Choose a list format first.</source>
        <translation>Elija primero un formato de lista.</translation>
    </message>
    <message>
        <source>The label of row %1 holds a line break, which would split its line in the list file. Delete that row to export the list.</source>
        <translation>La etiqueta de la fila %1 contiene un salto de línea, que partiría su línea en el archivo de lista. Elimine esa fila para exportar la lista.</translation>
    </message>
    <message>
        <source>The label of row %1 holds a TAB, which would read back as two fields of a tab-separated file. Choose the comma-separated format, which keeps it in one.</source>
        <translation>La etiqueta de la fila %1 contiene un tabulador, que al volver a leerse daría dos campos en un archivo separado por tabuladores. Elija «Comma-separated», que la mantiene en un solo campo.</translation>
    </message>
    <message>
        <source>Some rows have no label, and a space-separated list cannot hold an empty field.
Choose Tab-separated or Comma-separated.</source>
        <translation>Algunas filas no tienen etiqueta, y una lista separada por espacios no admite campos vacíos.
Elija «Tab-separated» o «Comma-separated».</translation>
    </message>
    <message>
        <source>The file format is incompatible with the data format (i.e. the data contain spaces)!
Choose Tab-separated or Comma-separated, or formats without blanks.</source>
        <translation>El formato de archivo no es compatible con el formato de los datos (contienen espacios).
Elija «Tab-separated» o «Comma-separated», o formatos sin espacios.</translation>
    </message>
</context>
<context>
    <name>orvanta::ConversionNotes</name>
    <message>
        <source>%1 longitudes need an RA degree layout (DDD …): the input frame is FK5 again</source>
        <translation>Las longitudes en %1 requieren una notación AR en grados (DDD …): el sistema de entrada vuelve a ser FK5</translation>
    </message>
    <message>
        <source>%1 longitudes need an RA degree layout (DDD …): the output frame is FK5 again</source>
        <translation>Las longitudes en %1 requieren una notación AR en grados (DDD …): el sistema de salida vuelve a ser FK5</translation>
    </message>
    <message>
        <source>The input epoch %1 is more than 2,000 years from J2000.0: the %2 precession is not meant for it</source>
        <translation>La época de entrada %1 está a más de 2000 años de J2000.0: la precesión %2 no está pensada para ella</translation>
    </message>
    <message>
        <source>The output epoch %1 is more than 2,000 years from J2000.0: the %2 precession is not meant for it</source>
        <translation>La época de salida %1 está a más de 2000 años de J2000.0: la precesión %2 no está pensada para ella</translation>
    </message>
    <message>
        <source>%1 longitudes (%2) are angles in degrees: choose one of the RA degree layouts %3, not the hour layout %4.</source>
        <translation>Las longitudes en %1 (%2) son ángulos en grados: elija una de las notaciones AR en grados %3, no la notación en horas %4.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
</context>
</TS>
