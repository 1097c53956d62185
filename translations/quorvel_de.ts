<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DrumMapping</name>
    <message>
        <source>a free key</source>
        <translation>eine freie Taste</translation>
    </message>
    <message>
        <source>%1 from the name %2</source>
        <translation>%1 aus dem Namen %2</translation>
    </message>
    <message>
        <source>%1 %2: KEY %3 (%4) %5</source>
        <translation>%1 %2: KEY %3 (%4) %5</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>its format (%1-bit, %2 channels) cannot be imported</source>
        <translation>sein Format (%1 Bit, %2 Kanäle) kann nicht importiert werden</translation>
    </message>
    <message>
        <source>it is too long (%1 frames)</source>
        <translation>es ist zu lang (%1 Frames)</translation>
    </message>
    <message>
        <source>region %1</source>
        <translation>Region %1</translation>
    </message>
    <message>
        <source>it names no sample</source>
        <translation>sie nennt kein Sample</translation>
    </message>
    <message>
        <source>it is no readable GigaStudio file: %1</source>
        <translation>es ist keine lesbare GigaStudio-Datei: %1</translation>
    </message>
    <message>
        <source>it is no readable DLS file: %1</source>
        <translation>es ist keine lesbare DLS-Datei: %1</translation>
    </message>
    <message>
        <source>it holds no instrument</source>
        <translation>es enthält kein Instrument</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a FIFO (a named pipe), not a file</source>
        <translation>es ist ein FIFO (eine benannte Pipe), keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones of other velocity layers (the layer holding velocity %1, else the loudest, is kept)</source>
        <translation>
            <numerusform>weggelassen: %n Zone anderer Velocity-Layer (behalten wird der Layer mit Anschlagstärke %1, sonst der lauteste)</numerusform>
            <numerusform>weggelassen: %n Zonen anderer Velocity-Layer (behalten wird der Layer mit Anschlagstärke %1, sonst der lauteste)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones of later round robins (the first is kept)</source>
        <translation>
            <numerusform>weggelassen: %n Zone späterer Round-Robins (der erste wird behalten)</numerusform>
            <numerusform>weggelassen: %n Zonen späterer Round-Robins (der erste wird behalten)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones played on key release</source>
        <translation>
            <numerusform>weggelassen: %n Zone, die beim Loslassen der Taste spielt</numerusform>
            <numerusform>weggelassen: %n Zonen, die beim Loslassen der Taste spielen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones that cannot be imported as the file gives them (each reason in the full report)</source>
        <translation>
            <numerusform>weggelassen: %n Zone, die sich so, wie die Datei sie angibt, nicht importieren lässt (jeder Grund im vollständigen Bericht)</numerusform>
            <numerusform>weggelassen: %n Zonen, die sich so, wie die Datei sie angibt, nicht importieren lassen (jeder Grund im vollständigen Bericht)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones whose every key a zone nearer in pitch plays</source>
        <translation>
            <numerusform>weggelassen: %n Zone, deren Tasten alle eine tonhöhennähere Zone spielt</numerusform>
            <numerusform>weggelassen: %n Zonen, deren Tasten alle eine tonhöhennähere Zone spielt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones sounding with another over the same keys from the same root (one zone plays each key)</source>
        <translation>
            <numerusform>weggelassen: %n Zone, die mit einer anderen auf denselben Tasten vom selben Grundton erklingt (jede Taste spielt eine Zone)</numerusform>
            <numerusform>weggelassen: %n Zonen, die mit einer anderen auf denselben Tasten vom selben Grundton erklingen (jede Taste spielt eine Zone)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones beyond the kit&apos;s slots (their neighbours play their keys)</source>
        <translation>
            <numerusform>weggelassen: %n Zone über die Slots des Kits hinaus (ihre Nachbarn spielen ihre Tasten)</numerusform>
            <numerusform>weggelassen: %n Zonen über die Slots des Kits hinaus (ihre Nachbarn spielen ihre Tasten)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out: %n zones whose sample cannot be read</source>
        <translation>
            <numerusform>weggelassen: %n Zone, deren Sample nicht gelesen werden kann</numerusform>
            <numerusform>weggelassen: %n Zonen, deren Sample nicht gelesen werden kann</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>changed: %n zones play unlooped (the loop lies outside the part of the sample played)</source>
        <translation>
            <numerusform>geändert: %n Zone spielt ohne Schleife (die Schleife liegt außerhalb des gespielten Teils des Samples)</numerusform>
            <numerusform>geändert: %n Zonen spielen ohne Schleife (die Schleife liegt außerhalb des gespielten Teils des Samples)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>changed: %n zones with FINE 0 (the tuning takes KEY outside the keyboard)</source>
        <translation>
            <numerusform>geändert: %n Zone mit FINE 0 (die Stimmung brächte KEY aus der Tastatur)</numerusform>
            <numerusform>geändert: %n Zonen mit FINE 0 (die Stimmung brächte KEY aus der Tastatur)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>changed: %n slots play unlooped (the loops of the zones mixed into it do not line up)</source>
        <translation>
            <numerusform>geändert: %n Slot spielt ohne Schleife (die Schleifen der hineingemischten Zonen passen nicht zusammen)</numerusform>
            <numerusform>geändert: %n Slots spielen ohne Schleife (die Schleifen der hineingemischten Zonen passen nicht zusammen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keys transposed by at most %n semitones, at %1</source>
        <translation>
            <numerusform>Tasten um höchstens %n Halbton transponiert, bei %1</numerusform>
            <numerusform>Tasten um höchstens %n Halbtöne transponiert, bei %1</numerusform>
        </translation>
    </message>
    <message>
        <source>stereo: %1 of the %2 slots</source>
        <translation>Stereo: %1 der %2 Slots</translation>
    </message>
    <message numerus="yes">
        <source>and %n more findings: the full report lists them (%1 lines)</source>
        <translation>
            <numerusform>und %n weiterer Befund: der vollständige Bericht listet ihn auf (%1 Zeilen)</numerusform>
            <numerusform>und %n weitere Befunde: der vollständige Bericht listet sie auf (%1 Zeilen)</numerusform>
        </translation>
    </message>
    <message>
        <source>its sample rate of %1 Hz lies outside 1 Hz to 384 kHz</source>
        <translation>seine Abtastrate von %1 Hz liegt außerhalb von 1 Hz bis 384 kHz</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: its loop lies outside its part of the sample and is left out</source>
        <translation>%1: seine Schleife liegt außerhalb seines Teils des Samples und wird weggelassen</translation>
    </message>
    <message>
        <source>its sample cannot be read: %1</source>
        <translation>sein Sample kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>its sample holds no frames</source>
        <translation>sein Sample enthält keine Frames</translation>
    </message>
    <message>
        <source>its part of the sample is empty</source>
        <translation>sein Teil des Samples ist leer</translation>
    </message>
    <message>
        <source>it sounds more than ten octaves from its slot&apos;s pitch</source>
        <translation>es klingt mehr als zehn Oktaven von der Tonhöhe seines Slots entfernt</translation>
    </message>
    <message>
        <source>taken to its slot&apos;s pitch it would play longer than a slot may hold</source>
        <translation>auf die Tonhöhe seines Slots gebracht, spielte es länger, als ein Slot fassen kann</translation>
    </message>
    <message>
        <source> it has no zones</source>
        <translation> es hat keine Zonen</translation>
    </message>
    <message numerus="yes">
        <source>and %n zones more</source>
        <translation>
            <numerusform>und %n weitere Zone</numerusform>
            <numerusform>und %n weitere Zonen</numerusform>
        </translation>
    </message>
    <message>
        <source>keys %1-%2 of %3</source>
        <translation>Tasten %1-%2 von %3</translation>
    </message>
    <message>
        <source>%1: its tuning of %2 cents takes KEY outside the keyboard; FINE is left at 0</source>
        <translation>%1: seine Stimmung von %2 Cent bringt KEY aus der Tastatur; FINE bleibt auf 0</translation>
    </message>
    <message>
        <source>%1: left out: %2</source>
        <translation>%1: weggelassen: %2</translation>
    </message>
    <message>
        <source>%1: sounds with %2 over keys %3-%4; mixed into its slot at its own pitch, level and pan</source>
        <translation>%1: erklingt mit %2 auf den Tasten %3-%4; in dessen Slot gemischt, mit eigener Tonhöhe, eigenem Pegel und Panorama</translation>
    </message>
    <message>
        <source>%1 and its layers (keys %2-%3)</source>
        <translation>%1 und seine Layer (Tasten %2-%3)</translation>
    </message>
    <message>
        <source>%1: play unlooped: %2</source>
        <translation>%1: spielen ohne Schleife: %2</translation>
    </message>
    <message>
        <source>%1: together they exceed full scale; the mix is scaled down %2</source>
        <translation>%1: zusammen überschreiten sie die Vollaussteuerung; die Mischung wird um %2 abgesenkt</translation>
    </message>
    <message>
        <source>%1, VOLUME raised %2</source>
        <translation>%1, VOLUME um %2 angehoben</translation>
    </message>
    <message>
        <source>%1; the slot plays %2 below the preset</source>
        <translation>%1; der Slot spielt %2 unter dem Preset</translation>
    </message>
    <message>
        <source>there is no preset %1</source>
        <translation>es gibt kein Preset %1</translation>
    </message>
    <message>
        <source>the import was cancelled</source>
        <translation>der Import wurde abgebrochen</translation>
    </message>
    <message>
        <source>the WAV file %1 cannot be written: %2</source>
        <translation>die WAV-Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>no zone of preset &quot;%1&quot; could be imported:%2</source>
        <translation>keine Zone des Presets „%1“ konnte importiert werden:%2</translation>
    </message>
    <message>
        <source>the MSP file %1 cannot be written: %2</source>
        <translation>die MSP-Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>their loops run over %1 and %2 frames</source>
        <translation>ihre Schleifen laufen über %1 und %2 Frames</translation>
    </message>
    <message>
        <source>a layer that does not loop sounds on into the loop of another</source>
        <translation>ein Layer ohne Schleife klingt in die Schleife eines anderen hinein</translation>
    </message>
    <message>
        <source>their loop would end beyond the longest sound a slot may hold</source>
        <translation>ihre Schleife endete jenseits des längsten Klangs, den ein Slot fassen kann</translation>
    </message>
    <message>
        <source>%1, %2, %3 shared by several kits (%4 saved)</source>
        <translation>%1, %2, %3 von mehreren Kits geteilt (%4 gespart)</translation>
    </message>
    <message numerus="yes">
        <source>%n kits written</source>
        <translation>
            <numerusform>%n Kit geschrieben</numerusform>
            <numerusform>%n Kits geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n WAV files written</source>
        <translation>
            <numerusform>%n WAV-Datei geschrieben</numerusform>
            <numerusform>%n WAV-Dateien geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copies</source>
        <translation>
            <numerusform>%n Kopie</numerusform>
            <numerusform>%n Kopien</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; cancelled before the last presets</source>
        <translation>%1; vor den letzten Presets abgebrochen</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>its kind is not known: SoundFont (.sf2, .sf3), SFZ (.sfz), DLS (.dls) and GigaStudio (.gig) files can be imported</source>
        <translation>ihre Art ist unbekannt: importiert werden können SoundFont- (.sf2, .sf3), SFZ- (.sfz), DLS- (.dls) und GigaStudio-Dateien (.gig)</translation>
    </message>
    <message>
        <source>its points %1 to %2 lie outside the file&apos;s sample data</source>
        <translation>seine Punkte %1 bis %2 liegen außerhalb der Sample-Daten der Datei</translation>
    </message>
    <message>
        <source>its sample data is cut short</source>
        <translation>seine Sample-Daten sind abgeschnitten</translation>
    </message>
    <message>
        <source>its bytes %1 to %2 lie outside the file&apos;s sample data</source>
        <translation>seine Bytes %1 bis %2 liegen außerhalb der Sample-Daten der Datei</translation>
    </message>
    <message>
        <source>zone %1 (instrument &quot;%2&quot;)</source>
        <translation>Zone %1 (Instrument „%2“)</translation>
    </message>
    <message>
        <source>it is no readable SoundFont: %1</source>
        <translation>es ist kein lesbarer SoundFont: %1</translation>
    </message>
    <message>
        <source>it holds no preset</source>
        <translation>es enthält kein Preset</translation>
    </message>
    <message>
        <source>it is longer than the %1 bytes left for the instrument&apos;s text</source>
        <translation>sie ist länger als die %1 Bytes, die für den Text des Instruments bleiben</translation>
    </message>
    <message>
        <source>region at %1 line %2</source>
        <translation>Region in %1, Zeile %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no number</source>
        <translation>%1 „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no number from -100 to 100</source>
        <translation>%1 „%2“ ist keine Zahl von -100 bis 100</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no whole number from %3 to %4</source>
        <translation>%1 „%2“ ist keine ganze Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no key</source>
        <translation>%1 „%2“ ist keine Taste</translation>
    </message>
    <message>
        <source>its sample &quot;%1&quot; is a built-in waveform, not a file</source>
        <translation>sein Sample „%1“ ist eine eingebaute Wellenform, keine Datei</translation>
    </message>
    <message>
        <source>its sample file &quot;%1&quot; is missing</source>
        <translation>seine Sample-Datei „%1“ fehlt</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no frame number</source>
        <translation>%1 „%2“ ist keine Frame-Nummer</translation>
    </message>
    <message>
        <source>it is switched off (end=-1)</source>
        <translation>sie ist abgeschaltet (end=-1)</translation>
    </message>
    <message>
        <source>its end is not after its offset</source>
        <translation>ihr Ende liegt nicht hinter ihrem Offset</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is unknown</source>
        <translation>%1 „%2“ ist unbekannt</translation>
    </message>
    <message>
        <source>opcodes not imported: %1</source>
        <translation>nicht importierte Opcodes: %1</translation>
    </message>
    <message>
        <source>headers not imported: %1</source>
        <translation>nicht importierte Header: %1</translation>
    </message>
    <message>
        <source>files included again, read the first time only: %1</source>
        <translation>erneut eingebundene Dateien, nur beim ersten Mal gelesen: %1</translation>
    </message>
    <message>
        <source>%1 is included more than %2 levels deep</source>
        <translation>%1 ist mehr als %2 Ebenen tief eingebunden</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 includes itself</source>
        <translation>%1 bindet sich selbst ein</translation>
    </message>
    <message>
        <source>it has %1 channels; only mono and stereo can be imported</source>
        <translation>es hat %1 Kanäle; nur Mono und Stereo können importiert werden</translation>
    </message>
    <message>
        <source>it is too long or has no sample rate</source>
        <translation>es ist zu lang oder hat keine Abtastrate</translation>
    </message>
    <message>
        <source>its left half plays at %1 Hz, its right half at %2 Hz</source>
        <translation>seine linke Hälfte spielt mit %1 Hz, seine rechte mit %2 Hz</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1: left and right halves of one sound, joined into a stereo sample</source>
        <translation>%1: linke und rechte Hälfte eines Klangs, zu einem Stereo-Sample verbunden</translation>
    </message>
    <message>
        <source>its Ogg Vorbis stream cannot be read: %1</source>
        <translation>sein Ogg-Vorbis-Stream kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>its Ogg Vorbis stream has %1 channels, not one</source>
        <translation>sein Ogg-Vorbis-Stream hat %1 Kanäle, nicht einen</translation>
    </message>
    <message>
        <source>its Ogg Vorbis stream decodes to more than %1 points</source>
        <translation>sein Ogg-Vorbis-Stream ergibt dekodiert mehr als %1 Punkte</translation>
    </message>
    <message>
        <source>its Ogg Vorbis stream holds no sound</source>
        <translation>sein Ogg-Vorbis-Stream enthält keinen Klang</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>it plays on key release</source>
        <translation>sie spielt beim Loslassen der Taste</translation>
    </message>
    <message>
        <source>round robin %1 of %2; the first is kept</source>
        <translation>Round-Robin %1 von %2; der erste wird behalten</translation>
    </message>
    <message>
        <source>its key or velocity range is empty</source>
        <translation>ihr Tasten- oder Anschlagsbereich ist leer</translation>
    </message>
    <message>
        <source>velocities %1-%2: only the layer holding velocity %3 is kept</source>
        <translation>Anschlagstärken %1-%2: nur der Layer mit Anschlagstärke %3 wird behalten</translation>
    </message>
    <message>
        <source>velocities %1-%2: only the loudest layer is kept</source>
        <translation>Anschlagstärken %1-%2: nur der lauteste Layer wird behalten</translation>
    </message>
    <message>
        <source>every key of it is played by a zone nearer in pitch</source>
        <translation>jede ihrer Tasten spielt eine tonhöhennähere Zone</translation>
    </message>
    <message>
        <source>it sounds with another zone over the same keys from the same root; one zone plays each key</source>
        <translation>sie erklingt mit einer anderen Zone auf denselben Tasten vom selben Grundton; jede Taste spielt eine Zone</translation>
    </message>
    <message>
        <source>keys %1-%2: more than %3 zones; its neighbours play its keys</source>
        <translation>Tasten %1-%2: mehr als %3 Zonen; ihre Nachbarn spielen ihre Tasten</translation>
    </message>
    <message>
        <source>its colh chunk is missing</source>
        <translation>sein colh-Chunk fehlt</translation>
    </message>
    <message>
        <source>its pool table (ptbl chunk) is missing</source>
        <translation>seine Pool-Tabelle (ptbl-Chunk) fehlt</translation>
    </message>
    <message>
        <source>its lists nest too deep</source>
        <translation>seine Listen sind zu tief verschachtelt</translation>
    </message>
    <message>
        <source>its %1 runs past the end of the file</source>
        <translation>sein %1 reicht über das Ende der Datei hinaus</translation>
    </message>
    <message>
        <source>its %1 runs past the end of its %2 list</source>
        <translation>sein %1 reicht über das Ende seiner %2-Liste hinaus</translation>
    </message>
    <message>
        <source>a LIST chunk is too short for its type</source>
        <translation>ein LIST-Chunk ist zu kurz für seinen Typ</translation>
    </message>
    <message>
        <source>a region holds more than 256 dimension regions</source>
        <translation>eine Region enthält mehr als 256 Dimensionsregionen</translation>
    </message>
    <message>
        <source>a sample (wave list) has no data chunk</source>
        <translation>ein Sample (wave-Liste) hat keinen data-Chunk</translation>
    </message>
    <message>
        <source>an instrument header (insh chunk) is too short</source>
        <translation>ein Instrument-Header (insh-Chunk) ist zu kurz</translation>
    </message>
    <message>
        <source>a wave link (wlnk chunk) is too short</source>
        <translation>ein Wave-Link (wlnk-Chunk) ist zu kurz</translation>
    </message>
    <message>
        <source>its pool table (ptbl chunk)</source>
        <translation>seine Pool-Tabelle (ptbl-Chunk)</translation>
    </message>
    <message numerus="yes">
        <source>%1 counts %n samples but holds fewer</source>
        <translation>
            <numerusform>%1 zählt %n Sample, enthält aber weniger</numerusform>
            <numerusform>%1 zählt %n Samples, enthält aber weniger</numerusform>
        </translation>
    </message>
    <message>
        <source>a sampler chunk (wsmp)</source>
        <translation>ein Sampler-Chunk (wsmp)</translation>
    </message>
    <message numerus="yes">
        <source>%1 counts %n loops but holds fewer</source>
        <translation>
            <numerusform>%1 zählt %n Schleife, enthält aber weniger</numerusform>
            <numerusform>%1 zählt %n Schleifen, enthält aber weniger</numerusform>
        </translation>
    </message>
    <message>
        <source>an articulation chunk (%1)</source>
        <translation>ein Artikulations-Chunk (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 counts %n connections but holds fewer</source>
        <translation>
            <numerusform>%1 zählt %n Verbindung, enthält aber weniger</numerusform>
            <numerusform>%1 zählt %n Verbindungen, enthält aber weniger</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is too short</source>
        <translation>%1 ist zu kurz</translation>
    </message>
    <message>
        <source>a region header (rgnh chunk) is too short</source>
        <translation>ein Region-Header (rgnh-Chunk) ist zu kurz</translation>
    </message>
    <message>
        <source>a region&apos;s keys %1 to %2 lie outside 0 to 127</source>
        <translation>die Tasten %1 bis %2 einer Region liegen außerhalb von 0 bis 127</translation>
    </message>
    <message>
        <source>a sample&apos;s format (fmt chunk) is too short</source>
        <translation>das Format eines Samples (fmt-Chunk) ist zu kurz</translation>
    </message>
    <message>
        <source>a sample&apos;s format gives no bytes to a frame</source>
        <translation>das Format eines Samples gibt einem Frame keine Bytes</translation>
    </message>
    <message>
        <source>a region&apos;s link chunk (3lnk) is too short</source>
        <translation>der Link-Chunk (3lnk) einer Region ist zu kurz</translation>
    </message>
    <message>
        <source>a region&apos;s link chunk (3lnk) counts %1 dimension regions but holds %2</source>
        <translation>der Link-Chunk (3lnk) einer Region zählt %1 Dimensionsregionen, enthält aber %2</translation>
    </message>
    <message>
        <source>a region&apos;s dimension has more zones than its bits hold</source>
        <translation>eine Dimension einer Region hat mehr Zonen, als ihre Bits fassen</translation>
    </message>
    <message>
        <source>a region&apos;s dimensions address dimension regions it lacks</source>
        <translation>die Dimensionen einer Region adressieren Dimensionsregionen, die ihr fehlen</translation>
    </message>
    <message>
        <source>a region links to sample %1 of a pool table of %2</source>
        <translation>eine Region verweist auf Sample %1 einer Pool-Tabelle mit %2</translation>
    </message>
    <message>
        <source>%1 list</source>
        <translation>%1-Liste</translation>
    </message>
    <message>
        <source>%1 chunk</source>
        <translation>%1-Chunk</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>sie kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>it is no DLS file (no RIFF DLS header)</source>
        <translation>es ist keine DLS-Datei (kein RIFF-DLS-Header)</translation>
    </message>
    <message>
        <source>it is cut short: its header gives %1 bytes, the file holds %2</source>
        <translation>sie ist abgeschnitten: ihr Header gibt %1 Bytes an, die Datei enthält %2</translation>
    </message>
    <message>
        <source>its %1 table points outside the next table</source>
        <translation>seine Tabelle der %1 zeigt aus der nächsten Tabelle hinaus</translation>
    </message>
    <message>
        <source>it is no SoundFont (no RIFF sfbk header)</source>
        <translation>es ist kein SoundFont (kein RIFF-sfbk-Header)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>es ist abgeschnitten</translation>
    </message>
    <message>
        <source>its %1 chunk runs past the end of the file</source>
        <translation>sein %1-Chunk reicht über das Ende der Datei hinaus</translation>
    </message>
    <message>
        <source>a chunk of its %1 list runs past the list&apos;s end</source>
        <translation>ein Chunk seiner %1-Liste reicht über das Ende der Liste hinaus</translation>
    </message>
    <message>
        <source>its preset data is cut short</source>
        <translation>seine Preset-Daten sind abgeschnitten</translation>
    </message>
    <message>
        <source>its INFO list with the version is missing</source>
        <translation>seine INFO-Liste mit der Version fehlt</translation>
    </message>
    <message>
        <source>it holds no sample data</source>
        <translation>es enthält keine Sample-Daten</translation>
    </message>
    <message>
        <source>its %1 chunk is missing or not whole records</source>
        <translation>sein %1-Chunk fehlt oder besteht nicht aus ganzen Datensätzen</translation>
    </message>
    <message>
        <source>it holds no preset or no instrument</source>
        <translation>es enthält kein Preset oder kein Instrument</translation>
    </message>
    <message>
        <source>preset</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>preset zone</source>
        <translation>Preset-Zonen</translation>
    </message>
    <message>
        <source>instrument</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>instrument zone</source>
        <translation>Instrument-Zonen</translation>
    </message>
    <message>
        <source>a zone names a missing instrument</source>
        <translation>eine Zone nennt ein fehlendes Instrument</translation>
    </message>
    <message>
        <source>a zone names a missing sample</source>
        <translation>eine Zone nennt ein fehlendes Sample</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Could not make the folder %1.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Import Instrument</source>
        <translation>Instrument importieren</translation>
    </message>
    <message>
        <source>&amp;Preset of %1:</source>
        <translation>&amp;Preset von %1:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Bank/Program</source>
        <translation>Bank/Programm</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>Keep the layer played at &amp;velocity:</source>
        <translation>Die bei dieser &amp;Anschlagstärke gespielte Schicht behalten:</translation>
    </message>
    <message>
        <source>Write the kit to the &amp;folder:</source>
        <translation>Kit in den &amp;Ordner schreiben:</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Wählen…</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Folder for the Kit</source>
        <translation>Ordner für das Kit</translation>
    </message>
</context>
<context>
    <name>KeyMapView</name>
    <message>
        <source>%1
START %2, END %3, KEY %4, FINE %5</source>
        <translation>%1
START %2, END %3, KEY %4, FINE %5</translation>
    </message>
    <message>
        <source>
PITCH FIXED: its own pitch on every key</source>
        <translation>
PITCH FIXED: seine eigene Tonhöhe auf jeder Taste</translation>
    </message>
    <message>
        <source>  START %1 above END %2</source>
        <translation>  START %1 über END %2</translation>
    </message>
</context>
<context>
    <name>KeyMapWindow</name>
    <message>
        <source>Key Map</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>Drag a bar&apos;s ends to set START and END, its mark to set KEY.   Red: keys more than one sample plays.   Yellow: keys no sample plays.</source>
        <translation>Ziehen Sie die Enden eines Balkens, um START und END zu setzen, seine Marke für KEY.   Rot: Tasten, die mehr als ein Sample spielen.   Gelb: Tasten, die kein Sample spielt.</translation>
    </message>
    <message>
        <source>Plays each sample at its KEY, FINE, PITCH and VOLUME, the kit&apos;s OCTAVE and FINE TUNE, its loop while held; envelope, filter, effects and velocity curve are the instrument&apos;s own and not imitated.   Keys Z-M, Q-U: C%1 up; Page Up/Down: octave.</source>
        <translation>Spielt jedes Sample mit KEY, FINE, PITCH und VOLUME, OCTAVE und FINE TUNE des Kits, seine Schleife, solange gehalten; Hüllkurve, Filter, Effekte und Anschlagkurve sind die des Instruments und werden nicht nachgebildet.   Tasten Z-M, Q-U: ab C%1; Bild auf/ab: Oktave.</translation>
    </message>
</context>
<context>
    <name>KeyMapping</name>
    <message>
        <source>its WAV file is missing</source>
        <translation>seine WAV-Datei fehlt</translation>
    </message>
    <message>
        <source>its WAV file cannot be read as audio</source>
        <translation>seine WAV-Datei kann nicht als Audio gelesen werden</translation>
    </message>
    <message>
        <source>no note in its smpl chunk or name, and no clear pitch</source>
        <translation>keine Note im smpl-Chunk oder im Namen und keine klare Tonhöhe</translation>
    </message>
    <message>
        <source>from the smpl chunk of %1</source>
        <translation>aus dem smpl-Chunk von %1</translation>
    </message>
    <message>
        <source>from the smpl chunk of %1, though it sounds near %2</source>
        <translation>aus dem smpl-Chunk von %1, obwohl es nahe %2 klingt</translation>
    </message>
    <message>
        <source>from the name %1, in the octave it sounds</source>
        <translation>aus dem Namen %1, in der Oktave, in der es klingt</translation>
    </message>
    <message>
        <source>from the name %1</source>
        <translation>aus dem Namen %1</translation>
    </message>
    <message>
        <source>from the pitch of %1</source>
        <translation>aus der Tonhöhe von %1</translation>
    </message>
    <message>
        <source>kept: %1</source>
        <translation>beibehalten: %1</translation>
    </message>
    <message>
        <source>names read with %1 as middle C, as their sounds say</source>
        <translation>Namen mit %1 als mittlerem C gelesen, wie ihre Klänge es sagen</translation>
    </message>
    <message>
        <source>%1 %2: KEY %3 %4</source>
        <translation>%1 %2: KEY %3 %4</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
</context>
<context>
    <name>KitCheck</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>the sample count is %1, above the 64 slots a kit has</source>
        <translation>die Sample-Anzahl ist %1, mehr als die 64 Slots eines Kits</translation>
    </message>
    <message>
        <source>the sample has no name</source>
        <translation>das Sample hat keinen Namen</translation>
    </message>
    <message>
        <source>the name %1 is no 8.3 file name: FAT allows only letters, digits and ! # $ % &amp; &apos; ( ) - @ ^ _ ` { } ~</source>
        <translation>der Name %1 ist kein 8.3-Dateiname: FAT erlaubt nur Buchstaben, Ziffern und ! # $ % &amp; &apos; ( ) - @ ^ _ ` { } ~</translation>
    </message>
    <message>
        <source>the WAV file %1 is missing from the kit&apos;s folder</source>
        <translation>die WAV-Datei %1 fehlt im Ordner des Kits</translation>
    </message>
    <message>
        <source>%1 was found only as the made-up 8.3 name of %2: copied elsewhere it may be missing or be another file (Kit &gt; Rename WAV Files to Sample Names)</source>
        <translation>%1 wurde nur als erzeugter 8.3-Name von %2 gefunden: anderswohin kopiert kann es fehlen oder eine andere Datei sein (Kit &gt; WAV-Dateien nach Sample-Namen umbenennen)</translation>
    </message>
    <message>
        <source>%1 was found as %2 only by ignoring letter case: where case counts it may be missing</source>
        <translation>%1 wurde nur unter Missachtung der Groß-/Kleinschreibung als %2 gefunden: wo sie zählt, kann es fehlen</translation>
    </message>
    <message>
        <source>names the same file as slot %1 (%2)</source>
        <translation>nennt dieselbe Datei wie Slot %1 (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be read as audio: %2</source>
        <translation>%1 kann nicht als Audio gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is no WAV file: it is %2, %3</source>
        <translation>%1 ist keine WAV-Datei: es ist %2, %3</translation>
    </message>
    <message>
        <source>%1 plays nothing: it holds %2</source>
        <translation>%1 spielt nichts: es enthält %2</translation>
    </message>
    <message>
        <source>%1: its smpl loop from frame %2 to %3 is empty; the note plays without it</source>
        <translation>%1: seine smpl-Schleife von Frame %2 bis %3 ist leer; die Note spielt ohne sie</translation>
    </message>
    <message>
        <source>%1: its smpl loop from frame %2 to %3 runs past its last frame (%4); the note plays without it</source>
        <translation>%1: seine smpl-Schleife von Frame %2 bis %3 reicht über seinen letzten Frame (%4) hinaus; die Note spielt ohne sie</translation>
    </message>
    <message>
        <source>alternating</source>
        <translation>alternierend</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>rückwärts</translation>
    </message>
    <message>
        <source>of an unknown kind</source>
        <translation>unbekannter Art</translation>
    </message>
    <message>
        <source>%1: its smpl loop from frame %2 to %3 is %4; the kit player plays it forward</source>
        <translation>%1: seine smpl-Schleife von Frame %2 bis %3 ist %4; der Kit-Player spielt sie vorwärts</translation>
    </message>
    <message>
        <source>%1 holds %2 at %3 Hz, not 16-bit PCM: Export Kit to Folder can convert it (&quot;Convert samples to 16-bit 44.1 kHz PCM&quot;, or --export --convert)</source>
        <translation>%1 enthält %2 mit %3 Hz, kein 16-Bit-PCM: Kit in Ordner exportieren kann es umwandeln („Samples in 16-Bit-PCM mit 44,1 kHz umwandeln“ oder --export --convert)</translation>
    </message>
    <message>
        <source>%1 holds %2 at %3 Hz, not 44100 Hz: Export Kit to Folder can convert it (&quot;Convert samples to 16-bit 44.1 kHz PCM&quot;, or --export --convert)</source>
        <translation>%1 enthält %2 mit %3 Hz, nicht 44100 Hz: Kit in Ordner exportieren kann es umwandeln („Samples in 16-Bit-PCM mit 44,1 kHz umwandeln“ oder --export --convert)</translation>
    </message>
    <message>
        <source>%1 has %2 channels: the instrument plays mono and stereo only, and no conversion mixes it down</source>
        <translation>%1 hat %2 Kanäle: das Instrument spielt nur Mono und Stereo, und keine Umwandlung mischt es herunter</translation>
    </message>
    <message>
        <source>the name %1 differs from slot %2&apos;s %3 only in letter case: on a FAT stick, as the instrument reads it, both name one file</source>
        <translation>der Name %1 unterscheidet sich von %3 in Slot %2 nur in der Groß-/Kleinschreibung: auf einem FAT-Stick, wie das Instrument ihn liest, nennen beide dieselbe Datei</translation>
    </message>
    <message>
        <source>no sample frames</source>
        <translation>keine Frames</translation>
    </message>
    <message>
        <source>a single sample frame</source>
        <translation>einen einzigen Frame</translation>
    </message>
    <message>
        <source>only silence</source>
        <translation>nur Stille</translation>
    </message>
    <message>
        <source>the smpl chunk of %1 gives the root key %2, but it sounds near %3</source>
        <translation>der smpl-Chunk von %1 gibt den Grundton %2 an, aber es klingt nahe %3</translation>
    </message>
    <message>
        <source>KEY %1 is not the note %2 sounds: it sounds near %3%4</source>
        <translation>KEY %1 ist nicht die Note, die %2 klingt: es klingt nahe %3%4</translation>
    </message>
    <message>
        <source>KEY %1 with FINE %2 is not the note %3 sounds: it sounds near %4%5</source>
        <translation>KEY %1 mit FINE %2 ist nicht die Note, die %3 klingt: es klingt nahe %4%5</translation>
    </message>
    <message>
        <source>, an octave below</source>
        <translation>, eine Oktave darunter</translation>
    </message>
    <message>
        <source>, an octave above</source>
        <translation>, eine Oktave darüber</translation>
    </message>
    <message>
        <source>, %1 octaves below</source>
        <translation>, %1 Oktaven darunter</translation>
    </message>
    <message>
        <source>, %1 octaves above</source>
        <translation>, %1 Oktaven darüber</translation>
    </message>
    <message>
        <source>START %1 is above END %2</source>
        <translation>START %1 liegt über END %2</translation>
    </message>
    <message>
        <source>KEY %1 is outside its range %2</source>
        <translation>KEY %1 liegt außerhalb seines Bereichs %2</translation>
    </message>
    <message>
        <source>%1 is never heard: %2, listed first, plays all its keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 ist nie zu hören: %2, als Erstes aufgeführt, spielt alle seine Tasten; Kit &gt; Tasten zuordnen teilt die Tastatur auf</translation>
    </message>
    <message>
        <source>%1 are never heard: %2, listed first, plays all their keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 sind nie zu hören: %2, als Erstes aufgeführt, spielt alle ihre Tasten; Kit &gt; Tasten zuordnen teilt die Tastatur auf</translation>
    </message>
    <message>
        <source>%1 is never heard: %2, listed earlier, plays all its keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 ist nie zu hören: %2, weiter oben aufgeführt, spielt alle seine Tasten; Kit &gt; Tasten zuordnen teilt die Tastatur auf</translation>
    </message>
    <message>
        <source>%1 are never heard: %2, listed earlier, plays all their keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 sind nie zu hören: %2, weiter oben aufgeführt, spielt alle ihre Tasten; Kit &gt; Tasten zuordnen teilt die Tastatur auf</translation>
    </message>
    <message>
        <source>%1 is never heard: %2, listed earlier, play all its keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 ist nie zu hören: %2, weiter oben aufgeführt, spielen alle seine Tasten; Kit &gt; Tasten zuordnen teilt die Tastatur auf</translation>
    </message>
    <message>
        <source>%1 are never heard: %2, listed earlier, play all their keys; Kit &gt; Map Keys splits the keyboard</source>
        <translation>%1 sind nie zu hören: %2, weiter oben aufgeführt, spielen alle ihre Tasten; Kit &gt; Tasten zuordnen teilt die Tastatur auf</translation>
    </message>
    <message>
        <source>slot %1 on %2</source>
        <translation>Slot %1 auf %2</translation>
    </message>
    <message>
        <source>its range %1 overlaps %2</source>
        <translation>sein Bereich %1 überschneidet sich mit %2</translation>
    </message>
    <message>
        <source>no slot plays %1</source>
        <translation>kein Slot spielt %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>slots %1</source>
        <translation>die Slots %1</translation>
    </message>
    <message>
        <source>the kit has no file yet: its WAV files were looked for where they were added from</source>
        <translation>das Kit hat noch keine Datei: seine WAV-Dateien wurden dort gesucht, woher sie hinzugefügt wurden</translation>
    </message>
</context>
<context>
    <name>KitCheckWindow</name>
    <message>
        <source>No errors, no warnings: the kit is ready for the instrument.</source>
        <translation>Keine Fehler, keine Warnungen: das Kit ist bereit für das Instrument.</translation>
    </message>
    <message>
        <source>Double-click a finding to select its sample.</source>
        <translation>Doppelklicken Sie auf einen Befund, um sein Sample auszuwählen.</translation>
    </message>
    <message>
        <source>Kit Check</source>
        <translation>Kit-Prüfung</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schwere</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <translation>&amp;Erneut prüfen</translation>
    </message>
    <message>
        <source>kit</source>
        <translation>Kit</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KitExport</name>
    <message>
        <source>Export cancelled. </source>
        <translation>Export abgebrochen. </translation>
    </message>
    <message>
        <source>%1 file(s) to %2</source>
        <translation>%1 Datei(en) nach %2</translation>
    </message>
    <message>
        <source>Nothing was copied to %1.
</source>
        <translation>Nichts wurde nach %1 kopiert.
</translation>
    </message>
    <message>
        <source>Copied %1, each compared byte for byte, but the folder could not be flushed to the device (%2): the copies may not all be on it yet:
</source>
        <translation>Kopiert: %1, jede Byte für Byte verglichen, aber der Ordner konnte nicht auf das Gerät geschrieben werden (%2): die Kopien sind vielleicht noch nicht alle darauf:
</translation>
    </message>
    <message>
        <source>Copied %1, each verified byte for byte:
</source>
        <translation>Kopiert: %1, jede Byte für Byte geprüft:
</translation>
    </message>
    <message>
        <source>Converted %1 WAV file(s) to 16-bit 44.1 kHz PCM, each read back (the originals are left as they are)</source>
        <translation>%1 WAV-Datei(en) in 16-Bit-PCM mit 44,1 kHz umgewandelt, jede zurückgelesen (die Originale bleiben, wie sie sind)</translation>
    </message>
    <message>
        <source>Not copied (cancelled)</source>
        <translation>Nicht kopiert (abgebrochen)</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlend</translation>
    </message>
    <message>
        <source>Renamed in %1 (other kits there name these files; the kit itself is unchanged)</source>
        <translation>Umbenannt in %1 (andere Kits dort nennen diese Dateien; das Kit selbst bleibt unverändert)</translation>
    </message>
    <message>
        <source>Shared with the kits in %1, not copied again</source>
        <translation>Mit den Kits in %1 gemeinsam, nicht erneut kopiert</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Nicht gelesen</translation>
    </message>
</context>
<context>
    <name>KitExportFlow</name>
    <message>
        <source>Could not export the kit.</source>
        <translation>Das Kit konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>These files are in %1 already, and no other kit there names them:</source>
        <translation>Diese Dateien liegen bereits in %1, und kein anderes Kit dort nennt sie:</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Replace them ? Nothing is copied otherwise.</source>
        <translation><byte value="xd"/>
Ersetzen? Sonst wird nichts kopiert.</translation>
    </message>
    <message>
        <source>Exporting the kit to %1…</source>
        <translation>Das Kit wird nach %1 exportiert…</translation>
    </message>
</context>
<context>
    <name>LevelBalance</name>
    <message>
        <source>it cannot be read as audio: %1</source>
        <translation>es kann nicht als Audio gelesen werden: %1</translation>
    </message>
    <message>
        <source>its header gives %1 channel(s) at %2 Hz</source>
        <translation>sein Header gibt %1 Kanal/Kanäle bei %2 Hz an</translation>
    </message>
    <message>
        <source>the loudness meter refused %1 Hz</source>
        <translation>der Lautheitsmesser hat %1 Hz abgelehnt</translation>
    </message>
    <message>
        <source>the loudness meter failed</source>
        <translation>der Lautheitsmesser ist gescheitert</translation>
    </message>
    <message>
        <source>it is silent</source>
        <translation>es ist stumm</translation>
    </message>
    <message>
        <source>it is silent or below the -70 LUFS gate</source>
        <translation>es ist stumm oder unter der Schwelle von -70 LUFS</translation>
    </message>
    <message>
        <source>its WAV file is missing</source>
        <translation>seine WAV-Datei fehlt</translation>
    </message>
    <message>
        <source>VOLUME %1 kept: %2</source>
        <translation>VOLUME %1 beibehalten: %2</translation>
    </message>
    <message>
        <source>%1 dBFS peak, VOLUME %2</source>
        <translation>Spitze %1 dBFS, VOLUME %2</translation>
    </message>
    <message>
        <source>%1 LUFS, VOLUME %2</source>
        <translation>%1 LUFS, VOLUME %2</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>EFFECTS</source>
        <translation>EFFECTS</translation>
    </message>
    <message>
        <source>The effect chain, OFF or one of nine chains; opens a list.</source>
        <translation>Die Effektkette, OFF oder eine von neun Ketten; öffnet eine Liste.</translation>
    </message>
    <message>
        <source>OCTAVE choices</source>
        <translation>Auswahl für OCTAVE</translation>
    </message>
    <message>
        <source>EFFECTS choices</source>
        <translation>Auswahl für EFFECTS</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>The kit&apos;s samples, one a line; selecting one shows its settings and previews its WAV file.</source>
        <translation>Die Samples des Kits, eines pro Zeile; die Auswahl eines Samples zeigt seine Einstellungen und spielt seine WAV-Datei an.</translation>
    </message>
    <message>
        <source>Adds WAV files as samples, up to 64.</source>
        <translation>Fügt WAV-Dateien als Samples hinzu, bis zu 64.</translation>
    </message>
    <message>
        <source>Removes the selected sample from the kit.</source>
        <translation>Entfernt das ausgewählte Sample aus dem Kit.</translation>
    </message>
    <message>
        <source>Plays a sample&apos;s WAV file as soon as it is selected.</source>
        <translation>Spielt die WAV-Datei eines Samples ab, sobald es ausgewählt wird.</translation>
    </message>
    <message>
        <source>Editor of Ketron SD1 multisample (MSP) files.</source>
        <translation>Editor für Multisample-Dateien (MSP) des Ketron SD1.</translation>
    </message>
    <message>
        <source>The open kit</source>
        <translation>Das geöffnete Kit</translation>
    </message>
    <message>
        <source>The file %1</source>
        <translation>Die Datei %1</translation>
    </message>
    <message>
        <source>%1 is not an MSP file: %2.</source>
        <translation>%1 ist keine MSP-Datei: %2.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Set for &amp;All Samples</source>
        <translation>Für &amp;alle Samples setzen</translation>
    </message>
    <message>
        <source>Re&amp;name Sample…</source>
        <translation>Sample &amp;umbenennen…</translation>
    </message>
    <message>
        <source>&amp;Check Kit</source>
        <translation>Kit &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;Map Keys</source>
        <translation>Tasten &amp;zuordnen</translation>
    </message>
    <message>
        <source>&amp;Export Kit to Folder…</source>
        <translation>Kit in Ordner &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Rename WAV Files to Sample Names</source>
        <translation>WAV-Dateien nach Sample-Namen &amp;umbenennen</translation>
    </message>
    <message>
        <source>&amp;Balance Levels</source>
        <translation>Pegel &amp;angleichen</translation>
    </message>
    <message>
        <source>&amp;Key Map</source>
        <translation>&amp;Tastenbelegung</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>About &amp;Quorvel</source>
        <translation>Über &amp;Quorvel</translation>
    </message>
    <message>
        <source>Quorvel Manual</source>
        <translation>Quorvel-Handbuch</translation>
    </message>
    <message>
        <source>Quorvel %1<byte value="xd"/>
<byte value="xd"/>
An editor for the multisample (MSP) files of the Ketron SD1.<byte value="xd"/>
<byte value="xd"/>
Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).<byte value="xd"/>
<byte value="xd"/>
Made with Qt %2, libsndfile, libsoxr, libgig, libebur128 and RtMidi.</source>
        <translation>Quorvel %1<byte value="xd"/>
<byte value="xd"/>
Ein Editor für die Multisample-Dateien (MSP) des Ketron SD1.<byte value="xd"/>
<byte value="xd"/>
Lizenz: GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later).<byte value="xd"/>
<byte value="xd"/>
Erstellt mit Qt %2, libsndfile, libsoxr, libgig, libebur128 und RtMidi.</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Über Quorvel</translation>
    </message>
    <message>
        <source>%1 of these WAV files lie in another folder than the kit&apos;s (%2). The kit finds its WAV files only in its own folder.<byte value="xd"/>
<byte value="xd"/>
Copy them into the kit&apos;s folder?<byte value="xd"/>
<byte value="xd"/>
Yes copies them, No adds them where they are, Cancel adds nothing.</source>
        <translation>%1 dieser WAV-Dateien liegen in einem anderen Ordner als dem des Kits (%2). Das Kit findet seine WAV-Dateien nur in seinem eigenen Ordner.<byte value="xd"/>
<byte value="xd"/>
Sollen sie in den Ordner des Kits kopiert werden?<byte value="xd"/>
<byte value="xd"/>
Ja kopiert sie, Nein fügt sie dort hinzu, wo sie liegen, Abbrechen fügt nichts hinzu.</translation>
    </message>
    <message>
        <source>%1 already holds another file named %2.</source>
        <translation>%1 enthält bereits eine andere Datei namens %2.</translation>
    </message>
    <message>
        <source>%1 already holds %3, whose name differs from %2 only in letter case: on a FAT stick, as the instrument reads it, both would be one file.</source>
        <translation>%1 enthält bereits %3, dessen Name sich von %2 nur in der Groß-/Kleinschreibung unterscheidet: auf einem FAT-Stick, wie das Instrument ihn liest, wären beide eine Datei.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Yes takes the file already there, No leaves %1 out, Cancel stops.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Ja nimmt die vorhandene Datei, Nein lässt %1 weg, Abbrechen hört auf.</translation>
    </message>
    <message>
        <source>These files could not be copied into %1 and are left out:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Diese Dateien konnten nicht nach %1 kopiert werden und werden weggelassen:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The kit&apos;s %1 WAV files lie in %2, not beside the kit saved in %3, where the kit finds them.<byte value="xd"/>
<byte value="xd"/>
Copy them into %3 too?</source>
        <translation>Die %1 WAV-Dateien des Kits liegen in %2, nicht neben dem in %3 gespeicherten Kit, wo das Kit sie sucht.<byte value="xd"/>
<byte value="xd"/>
Sollen sie auch nach %3 kopiert werden?</translation>
    </message>
    <message>
        <source>The kit&apos;s overall level, 0 to 63.</source>
        <translation>Der Gesamtpegel des Kits, 0 bis 63.</translation>
    </message>
    <message>
        <source>The kit&apos;s reverb amount, 0 to 63.</source>
        <translation>Der Hallanteil des Kits, 0 bis 63.</translation>
    </message>
    <message>
        <source>The octave the whole kit is shifted by, -2 to +2; opens a list.</source>
        <translation>Die Oktave, um die das ganze Kit verschoben wird, -2 bis +2; öffnet eine Liste.</translation>
    </message>
    <message>
        <source>The kit&apos;s fine tuning, -64 to 64 (0 is in tune).</source>
        <translation>Die Feinstimmung des Kits, -64 bis 64 (0 ist gestimmt).</translation>
    </message>
    <message>
        <source>The amount of the first effect of the chain, 0 to 63.</source>
        <translation>Der Anteil des ersten Effekts der Kette, 0 bis 63.</translation>
    </message>
    <message>
        <source>The delay&apos;s amount, 0 to 63.</source>
        <translation>Der Delay-Anteil, 0 bis 63.</translation>
    </message>
    <message>
        <source>The chorus&apos;s amount, 0 to 63.</source>
        <translation>Der Chorus-Anteil, 0 bis 63.</translation>
    </message>
    <message>
        <source>The rotary speaker effect, ON or OFF; a click switches it.</source>
        <translation>Der Rotor-Lautsprechereffekt, ON oder OFF; ein Klick schaltet ihn um.</translation>
    </message>
    <message>
        <source>The lowest key that plays this sample, C-2 to G8; opens a keyboard.</source>
        <translation>Die tiefste Taste, die dieses Sample spielt, C-2 bis G8; öffnet eine Tastatur.</translation>
    </message>
    <message>
        <source>STANDARD: the sample follows the keys; FIXED: it plays at one pitch on every key. A click switches it.</source>
        <translation>STANDARD: das Sample folgt den Tasten; FIXED: es spielt auf jeder Taste in derselben Tonhöhe. Ein Klick schaltet um.</translation>
    </message>
    <message>
        <source>The highest key that plays this sample, C-2 to G8; opens a keyboard.</source>
        <translation>Die höchste Taste, die dieses Sample spielt, C-2 bis G8; öffnet eine Tastatur.</translation>
    </message>
    <message>
        <source>The key at which this sample plays at its own pitch, C-2 to G8; opens a keyboard.</source>
        <translation>Die Taste, auf der dieses Sample in seiner eigenen Tonhöhe spielt, C-2 bis G8; öffnet eine Tastatur.</translation>
    </message>
    <message>
        <source>This sample&apos;s volume, 0 to 127.</source>
        <translation>Die Lautstärke dieses Samples, 0 bis 127.</translation>
    </message>
    <message>
        <source>This sample&apos;s fine tuning, 0 to 99.</source>
        <translation>Die Feinstimmung dieses Samples, 0 bis 99.</translation>
    </message>
    <message>
        <source>The envelope&apos;s attack: how fast the sound rises, 0 to 127.</source>
        <translation>Der Attack der Hüllkurve: wie schnell der Klang ansteigt, 0 bis 127.</translation>
    </message>
    <message>
        <source>The filter&apos;s cut-off frequency, 3 to 127 (127 leaves the sound open).</source>
        <translation>Die Grenzfrequenz des Filters, 3 bis 127 (127 lässt den Klang offen).</translation>
    </message>
    <message>
        <source>The envelope&apos;s decay: how fast it falls to the sustain level, 0 to 99.</source>
        <translation>Der Decay der Hüllkurve: wie schnell sie auf den Sustain-Pegel fällt, 0 bis 99.</translation>
    </message>
    <message>
        <source>The amplifier&apos;s (DCA) offset: where its response to the playing starts, 0 to 7. Shares a byte with DCA SLOP.</source>
        <translation>Der Offset des Verstärkers (DCA): wo seine Reaktion auf das Spiel beginnt, 0 bis 7. Teilt sich ein Byte mit DCA SLOP.</translation>
    </message>
    <message>
        <source>The envelope&apos;s sustain level while a key is held, 0 to 127.</source>
        <translation>Der Sustain-Pegel der Hüllkurve, solange eine Taste gehalten wird, 0 bis 127.</translation>
    </message>
    <message>
        <source>The amplifier&apos;s (DCA) slope: how steeply its response to the playing rises, 1 to 7. Shares a byte with DCA OFFS.</source>
        <translation>Die Steilheit des Verstärkers (DCA): wie steil seine Reaktion auf das Spiel ansteigt, 1 bis 7. Teilt sich ein Byte mit DCA OFFS.</translation>
    </message>
    <message>
        <source>The envelope&apos;s release: how long the sound lasts after the key is let go, 0 to 64.</source>
        <translation>Das Release der Hüllkurve: wie lange der Klang nach dem Loslassen der Taste anhält, 0 bis 64.</translation>
    </message>
    <message>
        <source>The filter&apos;s (DCF) offset: where its response to the playing starts, 0 to 7. Shares a byte with DCF SLOP.</source>
        <translation>Der Offset des Filters (DCF): wo seine Reaktion auf das Spiel beginnt, 0 bis 7. Teilt sich ein Byte mit DCF SLOP.</translation>
    </message>
    <message>
        <source>The filter&apos;s (DCF) slope: how steeply its response to the playing rises, 1 to 7. Shares a byte with DCF OFFS.</source>
        <translation>Die Steilheit des Filters (DCF): wie steil seine Reaktion auf das Spiel ansteigt, 1 bis 7. Teilt sich ein Byte mit DCF OFFS.</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>%1 is no longer there.<byte value="xd"/>
<byte value="xd"/>
It has been removed from Recent Files.</source>
        <translation>%1 ist nicht mehr vorhanden.<byte value="xd"/>
<byte value="xd"/>
Es wurde aus den zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Set %1 for &amp;All Samples</source>
        <translation>%1 für &amp;alle Samples setzen</translation>
    </message>
    <message>
        <source>%1 differs from %2, a sample of the kit, only in letter case: on a FAT stick, as the instrument reads it, both would be one file.<byte value="xd"/>
<byte value="xd"/>
Yes adds it all the same, No leaves it out, Cancel adds nothing.</source>
        <translation>%1 unterscheidet sich von %2, einem Sample des Kits, nur in der Groß-/Kleinschreibung: auf einem FAT-Stick, wie das Instrument ihn liest, wären beide eine Datei.<byte value="xd"/>
<byte value="xd"/>
Ja fügt es trotzdem hinzu, Nein lässt es weg, Abbrechen fügt nichts hinzu.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Kit</source>
        <translation>&amp;Kit</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>%1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
<byte value="xd"/>
Do you want to replace it ?</source>
        <translation>%1 existiert bereits.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n samples into %1.</source>
        <translation>
            <numerusform>%n Sample nach %1 importiert.</numerusform>
            <numerusform>%n Samples nach %1 importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>
- %1: nothing written: %2</source>
        <translation>
- %1: nichts geschrieben: %2</translation>
    </message>
    <message>
        <source>&amp;Import Instrument…</source>
        <translation>Instrument &amp;importieren…</translation>
    </message>
    <message>
        <source>Import Instrument</source>
        <translation>Instrument importieren</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Import cancelled: nothing was written.</source>
        <translation>Import abgebrochen: nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Could not import %1:
%2</source>
        <translation>%1 konnte nicht importiert werden:
%2</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>%1 wird importiert…</translation>
    </message>
    <message>
        <source>Nothing was imported from %1:
%2</source>
        <translation>Aus %1 wurde nichts importiert:
%2</translation>
    </message>
    <message>
        <source>the import was cancelled</source>
        <translation>der Import wurde abgebrochen</translation>
    </message>
    <message>
        <source>The kit has no samples to map.</source>
        <translation>Das Kit hat keine Samples zum Zuordnen.</translation>
    </message>
    <message>
        <source>Reading the samples&apos; keys…</source>
        <translation>Die Tasten der Samples werden gelesen…</translation>
    </message>
    <message>
        <source>Map Keys cancelled: no key was changed.</source>
        <translation>Tastenzuordnung abgebrochen: keine Taste wurde geändert.</translation>
    </message>
    <message>
        <source>Map Keys</source>
        <translation>Tasten zuordnen</translation>
    </message>
    <message>
        <source>KEY, START and END of every sample are set; each KEY came from:</source>
        <translation>KEY, START und END jedes Samples sind gesetzt; jedes KEY stammt aus:</translation>
    </message>
    <message>
        <source>Note names in the file names (&quot;Piano C4.wav&quot;) call middle C, note 60:</source>
        <translation>Notennamen in den Dateinamen („Piano C4.wav“) nennen das mittlere C, Note 60:</translation>
    </message>
    <message>
        <source>as the sounds say (C3 when they have no clear pitch)</source>
        <translation>wie die Klänge es sagen (C3, wenn sie keine klare Tonhöhe haben)</translation>
    </message>
    <message>
        <source>C3, as the instrument does</source>
        <translation>C3, wie das Instrument</translation>
    </message>
    <message>
        <source>C4, as most recorders and sample libraries do</source>
        <translation>C4, wie die meisten Recorder und Sample-Bibliotheken</translation>
    </message>
    <message>
        <source>The kit is exported as it is saved on disk, and it has unsaved changes.</source>
        <translation>Das Kit wird so exportiert, wie es auf dem Datenträger gespeichert ist, und es hat ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save it now ?</source>
        <translation>Jetzt speichern?</translation>
    </message>
    <message>
        <source>Convert samples to 16-bit 44.1 kHz PCM</source>
        <translation>Samples in 16-Bit-PCM mit 44,1 kHz umwandeln</translation>
    </message>
    <message>
        <source>Export Kit to Folder</source>
        <translation>Kit in Ordner exportieren</translation>
    </message>
    <message>
        <source>Export Kit</source>
        <translation>Kit exportieren</translation>
    </message>
    <message>
        <source>The kit has no samples whose files could be renamed.</source>
        <translation>Das Kit hat keine Samples, deren Dateien umbenannt werden könnten.</translation>
    </message>
    <message>
        <source>Save the kit first: its WAV files are the ones beside its MSP file.</source>
        <translation>Speichern Sie zuerst das Kit: seine WAV-Dateien sind die neben seiner MSP-Datei.</translation>
    </message>
    <message>
        <source>Left as they are:<byte value="xd"/>
</source>
        <translation>Unverändert gelassen:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No WAV file needs a new name.</source>
        <translation>Keine WAV-Datei braucht einen neuen Namen.</translation>
    </message>
    <message>
        <source>Rename WAV Files</source>
        <translation>WAV-Dateien umbenennen</translation>
    </message>
    <message>
        <source>Rename these WAV files to their samples&apos; names ?</source>
        <translation>Diese WAV-Dateien nach den Namen ihrer Samples umbenennen?</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %n WAV file(s).</source>
        <translation>
            <numerusform>%n WAV-Datei umbenannt.</numerusform>
            <numerusform>%n WAV-Dateien umbenannt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed:<byte value="xd"/>
</source>
        <translation>Fehlgeschlagen:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Select the sample to rename first.</source>
        <translation>Wählen Sie zuerst das Sample aus, das umbenannt werden soll.</translation>
    </message>
    <message>
        <source>Rename Sample</source>
        <translation>Sample umbenennen</translation>
    </message>
    <message>
        <source>A new 8.3 name for the sample of slot %1 and its WAV file:</source>
        <translation>Ein neuer 8.3-Name für das Sample in Slot %1 und seine WAV-Datei:</translation>
    </message>
    <message>
        <source>Could not rename the sample.</source>
        <translation>Das Sample konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Rename Sample: </source>
        <translation>Sample umbenennen: </translation>
    </message>
    <message>
        <source>Most samples have no clear pitch. Map them as a drum kit ?</source>
        <translation>Die meisten Samples haben keine klare Tonhöhe. Als Schlagzeug-Kit zuordnen?</translation>
    </message>
    <message>
        <source>Yes: each sample gets a key of its own, the General MIDI drum key where its name says the drum (kick, snare, hi-hat, ...), the others free keys from C1 up.<byte value="xd"/>
No: the samples share out the keyboard as notes.</source>
        <translation>Ja: jedes Sample bekommt eine eigene Taste, die General-MIDI-Schlagzeugtaste, wo sein Name das Instrument nennt (Kick, Snare, Hi-Hat, ...), die übrigen freie Tasten ab C1 aufwärts.<byte value="xd"/>
Nein: die Samples teilen sich die Tastatur als Noten.</translation>
    </message>
    <message>
        <source>Every sample now plays on its KEY alone (START = END = KEY):</source>
        <translation>Jedes Sample spielt jetzt nur auf seinem KEY (START = END = KEY):</translation>
    </message>
    <message>
        <source>The kit has no samples to balance.</source>
        <translation>Das Kit hat keine Samples zum Angleichen.</translation>
    </message>
    <message>
        <source>No sample&apos;s loudness could be measured; every VOLUME stays as it is.</source>
        <translation>Die Lautheit keines Samples konnte gemessen werden; jedes VOLUME bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>Balance Levels</source>
        <translation>Pegel angleichen</translation>
    </message>
    <message>
        <source>Every sample now plays as loud as the quietest one at VOLUME 127 (loudness by EBU R 128; the peak for samples under 0.4 s):</source>
        <translation>Jedes Sample spielt jetzt so laut wie das leiseste bei VOLUME 127 (Lautheit nach EBU R 128; der Spitzenpegel bei Samples unter 0,4 s):</translation>
    </message>
    <message>
        <source>No sound output (no sound server or device): nothing can be heard</source>
        <translation>Keine Tonausgabe (kein Soundserver oder Gerät): nichts ist zu hören</translation>
    </message>
    <message>
        <source>No WAV file: the sample&apos;s name holds a folder separator</source>
        <translation>Keine WAV-Datei: der Name des Samples enthält ein Ordner-Trennzeichen</translation>
    </message>
    <message>
        <source>No WAV file found for &quot;%1&quot; in %2</source>
        <translation>Keine WAV-Datei für „%1“ in %2 gefunden</translation>
    </message>
    <message>
        <source>&amp;Set for all samples</source>
        <translation>Für alle Samples &amp;setzen</translation>
    </message>
    <message>
        <source>%1 for all samples</source>
        <translation>%1 für alle Samples</translation>
    </message>
    <message>
        <source>Could not add %1.</source>
        <translation>%1 konnte nicht hinzugefügt werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples added. Kit &gt; Map Keys (Ctrl+M) sets their keys and ranges.</source>
        <translation>
            <numerusform>%n Sample hinzugefügt. Kit &gt; Tasten zuordnen (Strg+M) setzt Tasten und Bereiche.</numerusform>
            <numerusform>%n Samples hinzugefügt. Kit &gt; Tasten zuordnen (Strg+M) setzt ihre Tasten und Bereiche.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Keine ungespeicherten Änderungen</translation>
    </message>
    <message>
        <source>1 sample</source>
        <translation>1 Sample</translation>
    </message>
    <message numerus="yes">
        <source>%n samples</source>
        <translation>
            <numerusform>%n Sample</numerusform>
            <numerusform>%n Samples</numerusform>
        </translation>
    </message>
    <message>
        <source>Open &amp;Folder…</source>
        <translation>&amp;Ordner öffnen…</translation>
    </message>
    <message>
        <source>Open Folder of Kits</source>
        <translation>Ordner mit Kits öffnen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Instruments (%1);;All files (*)</source>
        <translation>Instrumente (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 is the name of a sample of the kit already, taken from %2: a kit finds one file by one name, so both samples would play %3.<byte value="xd"/>
<byte value="xd"/>
Yes adds it all the same, No leaves it out, Cancel adds nothing.</source>
        <translation>%1 ist bereits der Name eines Samples des Kits, übernommen aus %2: ein Kit findet zu einem Namen nur eine Datei, also würden beide Samples %3 spielen.<byte value="xd"/>
<byte value="xd"/>
Ja fügt es trotzdem hinzu, Nein lässt es weg, Abbrechen fügt nichts hinzu.</translation>
    </message>
</context>
<context>
    <name>NotePicker</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Pick a note: Left and Right move, Enter picks, Esc closes without a pick.</source>
        <translation>Eine Note wählen: Links und Rechts bewegen, Eingabe wählt, Esc schließt ohne Auswahl.</translation>
    </message>
</context>
<context>
    <name>RunInBackground</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SamplePreviewPanel</name>
    <message>
        <source>RIFF</source>
        <translation>RIFF</translation>
    </message>
    <message>
        <source>Bytes 0-3: the file&apos;s tag, RIFF.</source>
        <translation>Bytes 0-3: die Kennung der Datei, RIFF.</translation>
    </message>
    <message>
        <source>File size - 8</source>
        <translation>Dateigröße - 8</translation>
    </message>
    <message>
        <source>Bytes 4-7: the file&apos;s size less 8.</source>
        <translation>Bytes 4-7: die Größe der Datei minus 8.</translation>
    </message>
    <message>
        <source>WAVE</source>
        <translation>WAVE</translation>
    </message>
    <message>
        <source>Bytes 8-11: the form, WAVE.</source>
        <translation>Bytes 8-11: die Form, WAVE.</translation>
    </message>
    <message>
        <source>fmt</source>
        <translation>fmt</translation>
    </message>
    <message>
        <source>Bytes 12-15: the format chunk&apos;s tag.</source>
        <translation>Bytes 12-15: die Kennung des Format-Chunks.</translation>
    </message>
    <message>
        <source>Format size</source>
        <translation>Formatgröße</translation>
    </message>
    <message>
        <source>Bytes 16-19: the format chunk&apos;s size, 16 for PCM.</source>
        <translation>Bytes 16-19: die Größe des Format-Chunks, 16 bei PCM.</translation>
    </message>
    <message>
        <source>Format tag</source>
        <translation>Formatkennung</translation>
    </message>
    <message>
        <source>Bytes 20-21: 1 for uncompressed PCM.</source>
        <translation>Bytes 20-21: 1 für unkomprimiertes PCM.</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Bytes 22-23: 1 mono, 2 stereo.</source>
        <translation>Bytes 22-23: 1 Mono, 2 Stereo.</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Bytes 24-27: samples a second.</source>
        <translation>Bytes 24-27: Abtastwerte pro Sekunde.</translation>
    </message>
    <message>
        <source>Byte rate</source>
        <translation>Bytes pro Sekunde</translation>
    </message>
    <message>
        <source>Bytes 28-31: rate x channels x bits / 8.</source>
        <translation>Bytes 28-31: Rate x Kanäle x Bits / 8.</translation>
    </message>
    <message>
        <source>Block size</source>
        <translation>Blockgröße</translation>
    </message>
    <message>
        <source>Bytes 32-33: channels x bits / 8.</source>
        <translation>Bytes 32-33: Kanäle x Bits / 8.</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Bytes 34-35: bits a sample.</source>
        <translation>Bytes 34-35: Bits pro Abtastwert.</translation>
    </message>
    <message>
        <source>data</source>
        <translation>data</translation>
    </message>
    <message>
        <source>Bytes 36-39: the data chunk&apos;s tag.</source>
        <translation>Bytes 36-39: die Kennung des Daten-Chunks.</translation>
    </message>
    <message>
        <source>Data size</source>
        <translation>Datengröße</translation>
    </message>
    <message>
        <source>Bytes 40-43: the sound data&apos;s size in bytes.</source>
        <translation>Bytes 40-43: die Größe der Audiodaten in Bytes.</translation>
    </message>
    <message>
        <source>WAV header: %1 Shown as read, never written back.</source>
        <translation>WAV-Header: %1 Wie gelesen angezeigt, nie zurückgeschrieben.</translation>
    </message>
    <message>
        <source>Plays the selected sample&apos;s WAV file.</source>
        <translation>Spielt die WAV-Datei des ausgewählten Samples ab.</translation>
    </message>
</context>
<context>
    <name>SliderPicker</name>
    <message>
        <source>Pick a value from %1 to %2: Up and Down step by one, Page Up and Page Down by ten, Enter keeps it, Esc leaves it as it was.</source>
        <translation>Einen Wert von %1 bis %2 wählen: Auf und Ab ändern um eins, Bild auf und Bild ab um zehn, Eingabe übernimmt ihn, Esc lässt ihn, wie er war.</translation>
    </message>
</context>
<context>
    <name>StickWindow</name>
    <message>
        <source>Remove the kit %1 from %2?</source>
        <translation>Das Kit %1 aus %2 entfernen?</translation>
    </message>
    <message>
        <source>

These WAV files, which no other kit plays, are deleted with it:
  </source>
        <translation>

Diese WAV-Dateien, die kein anderes Kit spielt, werden mit ihm gelöscht:
  </translation>
    </message>
    <message>
        <source>

These stay, as other kits play them:
  </source>
        <translation>

Diese bleiben, da andere Kits sie spielen:
  </translation>
    </message>
    <message>
        <source>

Its WAV files stay, as kits that could not be read might play them:
  </source>
        <translation>

Seine WAV-Dateien bleiben, da Kits, die nicht gelesen werden konnten, sie spielen könnten:
  </translation>
    </message>
    <message>
        <source>Kits</source>
        <translation>Kits</translation>
    </message>
    <message>
        <source>Kit</source>
        <translation>Kit</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Shared WAV files</source>
        <translation>Gemeinsame WAV-Dateien</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>&amp;Alle prüfen</translation>
    </message>
    <message>
        <source>&amp;Remove Kit…</source>
        <translation>Kit &amp;entfernen…</translation>
    </message>
    <message>
        <source>Delete &amp;Unused WAVs…</source>
        <translation>&amp;Unbenutzte WAVs löschen…</translation>
    </message>
    <message>
        <source>E&amp;xport Selected Kits…</source>
        <translation>Ausgewählte Kits e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Kits in %1</source>
        <translation>Kits in %1</translation>
    </message>
    <message>
        <source>Checking the kits in %1…</source>
        <translation>Die Kits in %1 werden geprüft…</translation>
    </message>
    <message>
        <source>Cancelled: Check All reads the folder again.</source>
        <translation>Abgebrochen: Alle prüfen liest den Ordner erneut.</translation>
    </message>
    <message numerus="yes">
        <source>%n kit(s), %1; %2 with errors. Double-click a kit to open it.</source>
        <translation>
            <numerusform>%n Kit, %1; %2 mit Fehlern. Doppelklicken Sie auf ein Kit, um es zu öffnen.</numerusform>
            <numerusform>%n Kits, %1; %2 mit Fehlern. Doppelklicken Sie auf ein Kit, um es zu öffnen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is the kit open in the window. Open another kit, or start a new one (File &gt; New), before removing it.</source>
        <translation>%1 ist das im Fenster geöffnete Kit. Öffnen Sie ein anderes Kit oder beginnen Sie ein neues (Datei &gt; Neu), bevor Sie es entfernen.</translation>
    </message>
    <message>
        <source>Remove Kit</source>
        <translation>Kit entfernen</translation>
    </message>
    <message>
        <source>Delete Unused WAVs</source>
        <translation>Unbenutzte WAVs löschen</translation>
    </message>
    <message>
        <source>Nothing is deleted: these kits in %1 could not be read, and might play any WAV file:
  %2</source>
        <translation>Nichts wird gelöscht: diese Kits in %1 konnten nicht gelesen werden und könnten jede WAV-Datei spielen:
  %2</translation>
    </message>
    <message>
        <source>Every WAV file in %1 is played by a kit there.</source>
        <translation>Jede WAV-Datei in %1 wird von einem Kit dort gespielt.</translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n WAV files from %1? No kit there plays them.
  %2</source>
        <translation>
            <numerusform>Diese WAV-Datei aus %1 löschen? Kein Kit dort spielt sie.
  %2</numerusform>
            <numerusform>Diese %n WAV-Dateien aus %1 löschen? Kein Kit dort spielt sie.
  %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert samples to 16-bit 44.1 kHz PCM</source>
        <translation>Samples in 16-Bit-PCM mit 44,1 kHz umwandeln</translation>
    </message>
    <message>
        <source>Export Selected Kits</source>
        <translation>Ausgewählte Kits exportieren</translation>
    </message>
    <message>
        <source>: not exported.</source>
        <translation>: nicht exportiert.</translation>
    </message>
    <message>
        <source>Could not delete:
</source>
        <translation>Konnte nicht gelöscht werden:
</translation>
    </message>
</context>
</TS>
