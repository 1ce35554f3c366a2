<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>print this list</source>
        <translation>mostra esta lista</translation>
    </message>
    <message>
        <source>print the usage and the options of one command</source>
        <translation>mostra o uso e as opções de um comando</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>mostra a versão</translation>
    </message>
    <message>
        <source>ZONE is an offset such as +09:00 or -05:30, or a zone name such as Asia/Tokyo</source>
        <translation>ZONE é um deslocamento como +09:00 ou -05:30, ou um nome de fuso como Asia/Tokyo</translation>
    </message>
    <message>
        <source>shift, set, sync and zone print one summary line (-q: none; -v: also each photo with its old and new dates) and exit with 0 when everything was done, 1 when anything failed, 2 for bad arguments; with --dry-run -v they also list every span they would write (file, offset, source, old and new text). --mtime sets the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>shift, set, sync e zone mostram uma linha de resumo (-q: nenhuma; -v: também cada foto com suas datas antigas e novas) e saem com 0 quando tudo foi feito, 1 quando algo falhou, 2 para argumentos inválidos; com --dry-run -v também listam cada trecho que escreveriam (arquivo, posição, origem, texto antigo e novo). --mtime define a hora de modificação de uma foto salva: now (o padrão), keep (a hora que tinha) ou original (seu novo DateTimeOriginal)</translation>
    </message>
    <message>
        <source>Every save is recorded in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) before a photo is written. While an interrupted save is not resolved, shift, set, sync, zone and undo write nothing and exit with 3; a save that is still running elsewhere is no interrupted one.</source>
        <translation>Cada salvamento é registrado em $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) antes que uma foto seja gravada. Enquanto um salvamento interrompido não for resolvido, shift, set, sync, zone e undo não gravam nada e saem com 3; um salvamento ainda em andamento em outro lugar não é um salvamento interrompido.</translation>
    </message>
    <message>
        <source>every date a photo holds, one per line: source, name and text</source>
        <translation>cada data que uma foto contém, uma por linha: origem, nome e texto</translation>
    </message>
    <message>
        <source>shift to earlier times</source>
        <translation>desloca para horários anteriores</translation>
    </message>
    <message>
        <source>change only the dates named, separated by commas: original (DateTimeOriginal), digitized (DateTimeDigitized) and edited (DateTime); without it, all three</source>
        <translation>altera só as datas indicadas, separadas por vírgulas: original (DateTimeOriginal), digitized (DateTimeDigitized) e edited (DateTime); sem ela, as três</translation>
    </message>
    <message>
        <source>the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>a hora de modificação de uma foto salva: now (o padrão), keep (a hora que tinha) ou original (seu novo DateTimeOriginal)</translation>
    </message>
    <message>
        <source>check and report what would change, and write nothing; with -v also every span it would write (file, offset, source, old and new text)</source>
        <translation>verifica e informa o que mudaria, sem gravar nada; com -v também cada trecho que gravaria (arquivo, posição, origem, texto antigo e novo)</translation>
    </message>
    <message>
        <source>print no summary line</source>
        <translation>não mostra linha de resumo</translation>
    </message>
    <message>
        <source>also print each photo with its old and new dates</source>
        <translation>mostra também cada foto com suas datas antigas e novas</translation>
    </message>
    <message>
        <source>the photo whose DateTimeOriginal is to become the moment given</source>
        <translation>a foto cujo DateTimeOriginal deve se tornar o momento indicado</translation>
    </message>
    <message>
        <source>only the photos of PHOTO&apos;s camera (Make, Model and serial number)</source>
        <translation>só as fotos da câmera de PHOTO (Make, Model e número de série)</translation>
    </message>
    <message>
        <source>each camera&apos;s median clock error against the GPS time of its photos</source>
        <translation>o erro mediano do relógio de cada câmera em relação à hora GPS de suas fotos</translation>
    </message>
    <message>
        <source>the zone of the clock of a photo without an offset tag</source>
        <translation>o fuso do relógio de uma foto sem tag de deslocamento</translation>
    </message>
    <message>
        <source>the zone the camera&apos;s clock was set for (by default each photo&apos;s OffsetTimeOriginal)</source>
        <translation>o fuso em que o relógio da câmera estava ajustado (por padrão, o OffsetTimeOriginal de cada foto)</translation>
    </message>
    <message>
        <source>the zone the photos were taken in</source>
        <translation>o fuso em que as fotos foram tiradas</translation>
    </message>
    <message>
        <source>also the paths FILE lists, one a line; - reads them from the standard input</source>
        <translation>também os caminhos que FILE lista, um por linha; - os lê da entrada padrão</translation>
    </message>
    <message>
        <source>the paths of the lists are separated by NUL bytes, not by lines</source>
        <translation>os caminhos das listas são separados por bytes NUL, não por linhas</translation>
    </message>
    <message>
        <source>also the files and folders whose names begin with a dot, which a folder&apos;s walk leaves out</source>
        <translation>também os arquivos e pastas cujo nome começa com um ponto, que a varredura de uma pasta deixa de fora</translation>
    </message>
    <message>
        <source>only the photos in a folder named, none of the folders below it</source>
        <translation>só as fotos de uma pasta indicada, nenhuma das pastas abaixo dela</translation>
    </message>
    <message>
        <source>only the files of these extensions in the folders, separated by commas (jpg,cr2); a file named is always taken</source>
        <translation>só os arquivos dessas extensões nas pastas, separadas por vírgulas (jpg,cr2); um arquivo indicado é sempre incluído</translation>
    </message>
    <message>
        <source>print JSON: one object for each photo or save, each date with its source, text and zone where known, and plain numbers</source>
        <translation>mostra JSON: um objeto para cada foto ou salvamento, cada data com origem, texto e fuso quando conhecido, e números simples</translation>
    </message>
    <message>
        <source>print comma-separated values under a line of column names</source>
        <translation>mostra valores separados por vírgulas sob uma linha de nomes de colunas</translation>
    </message>
    <message>
        <source>finish the interrupted save: every photo gets all of its new dates</source>
        <translation>conclui o salvamento interrompido: cada foto recebe todas as suas novas datas</translation>
    </message>
    <message>
        <source>put every photo of the interrupted save back as it was</source>
        <translation>devolve cada foto do salvamento interrompido ao que era</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>mostra esta ajuda</translation>
    </message>
    <message>
        <source>list the DateTimeOriginal, DateTimeDigitized and DateTime of photos (--all: every date a photo holds, one per line: source, name and text)</source>
        <translation>lista DateTimeOriginal, DateTimeDigitized e DateTime das fotos (--all: cada data que uma foto contém, uma por linha: origem, nome e texto)</translation>
    </message>
    <message>
        <source>list the metadata of a photo as the information window shows it</source>
        <translation>lista os metadados de uma foto como a janela de informações os mostra</translation>
    </message>
    <message>
        <source>shift the dates of photos by an interval and save them in place</source>
        <translation>desloca as datas das fotos por um intervalo e as salva no lugar</translation>
    </message>
    <message>
        <source>set the dates of photos to one date-time and save them in place</source>
        <translation>define as datas das fotos como uma data e hora e as salva no lugar</translation>
    </message>
    <message>
        <source>move the photos by the interval that takes PHOTO&apos;s DateTimeOriginal to the moment given (--camera: only the photos of PHOTO&apos;s camera)</source>
        <translation>desloca as fotos pelo intervalo que leva o DateTimeOriginal de PHOTO ao momento indicado (--camera: só as fotos da câmera de PHOTO)</translation>
    </message>
    <message>
        <source>move each camera&apos;s photos by its median clock error against their GPS time (the clock read in each photo&apos;s offset tag, else in ZONE)</source>
        <translation>desloca as fotos de cada câmera pelo erro mediano do seu relógio em relação à hora GPS delas (o relógio lido na tag de deslocamento de cada foto, senão em ZONE)</translation>
    </message>
    <message>
        <source>move the dates from the zone the clock was set for (by default each photo&apos;s OffsetTimeOriginal) to the zone of the photos, and rewrite their offset tags</source>
        <translation>move as datas do fuso em que o relógio estava ajustado (por padrão, o OffsetTimeOriginal de cada foto) para o fuso das fotos, e reescreve suas tags de deslocamento</translation>
    </message>
    <message>
        <source>list the saves in the journal, newest first: id, when, command, photos</source>
        <translation>lista os salvamentos no registro, do mais recente: id, quando, comando, fotos</translation>
    </message>
    <message>
        <source>describe a save that was interrupted, finish it, or put every photo of it back as it was; a save still in progress in another process is named and left alone, and the exit status is then 4</source>
        <translation>descreve um salvamento interrompido, conclui-o ou devolve cada foto dele ao que era; um salvamento ainda em andamento em outro processo é indicado e deixado como está, e o código de saída é então 4</translation>
    </message>
    <message>
        <source>each photo gets the date and time its file name gives, as cameras, phones and messengers name their files (IMG_20230714_150200.jpg); a name that gives the day alone keeps each date&apos;s time, else 00:00:00</source>
        <translation>cada foto recebe a data e a hora que o nome do seu arquivo indica, como câmeras, celulares e mensageiros nomeiam seus arquivos (IMG_20230714_150200.jpg); um nome que indica só o dia mantém a hora de cada data, senão 00:00:00</translation>
    </message>
    <message>
        <source>read the names by this pattern instead: %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (fractions of a second), * (anything), %% (a %); it matches the whole name or the name without its extension</source>
        <translation>ler os nomes por este padrão: %Y (4 dígitos), %m, %d, %H, %M, %S (2 dígitos cada), %f (frações de segundo), * (qualquer coisa), %% (um %); ele corresponde ao nome inteiro ou ao nome sem a extensão</translation>
    </message>
    <message>
        <source>each photo gets the modification time of its file</source>
        <translation>cada foto recebe a hora de modificação do seu arquivo</translation>
    </message>
    <message>
        <source>each photo&apos;s other dates get this date of its own (with --targets: the dates named)</source>
        <translation>as outras datas de cada foto recebem esta data dela mesma (com --targets: as datas indicadas)</translation>
    </message>
    <message>
        <source>the order of the photos: name (the default: as names count, IMG_2 before IMG_10) or given (the order of the paths)</source>
        <translation>a ordem das fotos: name (o padrão: como os nomes contam, IMG_2 antes de IMG_10) ou given (a ordem dos caminhos)</translation>
    </message>
    <message>
        <source>set the dates of each photo to the date its file name gives; a photo whose name gives none is named and left</source>
        <translation>definir as datas de cada foto como a data que o nome do seu arquivo indica; uma foto cujo nome não indica nenhuma é citada e deixada</translation>
    </message>
    <message>
        <source>set the dates of each photo to the modification time of its file</source>
        <translation>definir as datas de cada foto como a hora de modificação do seu arquivo</translation>
    </message>
    <message>
        <source>copy one date of each photo to its other dates; a photo without that date is named and left</source>
        <translation>copiar uma data de cada foto para as suas outras datas; uma foto sem essa data é citada e deixada</translation>
    </message>
    <message>
        <source>give the photos times spread evenly from START to END (YYYY:MM:DD HH:MM:SS), the first START and the last END, and save them in place</source>
        <translation>dar às fotos horas distribuídas por igual de START a END (YYYY:MM:DD HH:MM:SS), START à primeira e END à última, e salvá-las no lugar</translation>
    </message>
    <message>
        <source>--mtime needs now, keep or original</source>
        <translation>--mtime precisa de now, keep ou original</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of original, digitized and edited</source>
        <translation>“%1” não é uma lista de original, digitized e edited</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>um valor</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 precisa de %2</translation>
    </message>
    <message numerus="yes">
        <source>set %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto definida</numerusform>
            <numerusform>%Ln fotos definidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shifted %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto deslocada</numerusform>
            <numerusform>%Ln fotos deslocadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln date(s))</source>
        <translation>
            <numerusform>(%Ln data)</numerusform>
            <numerusform>(%Ln datas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold no dates</source>
        <translation>
            <numerusform>%Ln foto não contém datas</numerusform>
            <numerusform>%Ln fotos não contêm datas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold none of these dates</source>
        <translation>
            <numerusform>%Ln foto não contém nenhuma destas datas</numerusform>
            <numerusform>%Ln fotos não contêm nenhuma destas datas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left as they are (no valid dates)</source>
        <translation>
            <numerusform>%Ln data deixada como está (data inválida)</numerusform>
            <numerusform>%Ln datas deixadas como estão (datas inválidas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>offset tags updated in %Ln photo(s)</source>
        <translation>
            <numerusform>etiquetas de fuso atualizadas em %Ln foto</numerusform>
            <numerusform>etiquetas de fuso atualizadas em %Ln fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not saved</source>
        <translation>
            <numerusform>%Ln foto não salva</numerusform>
            <numerusform>%Ln fotos não salvas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not confirmed on disk</source>
        <translation>
            <numerusform>%Ln foto não confirmada no disco</numerusform>
            <numerusform>%Ln fotos não confirmadas no disco</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>nada foi gravado: %1</translation>
    </message>
    <message>
        <source>left as it is: %1</source>
        <translation>deixado como está: %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido “%1”</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>Arquivo ou pasta inexistente.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS of the years 0001 to 9999</source>
        <translation>“%1” não é uma data e hora YYYY:MM:DD HH:MM:SS dos anos 0001 a 9999</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; is no interval Y:M:D H:M:S of whole numbers (years up to 9999, days up to 3652058, the others up to 99999)</source>
        <translation>“%1 %2” não é um intervalo Y:M:D H:M:S de números inteiros (anos até 9999, dias até 3652058, os demais até 99999)</translation>
    </message>
    <message>
        <source>nothing was undone: %1</source>
        <translation>nada foi desfeito: %1</translation>
    </message>
    <message>
        <source>A zone change keeps every moment: the clock texts move by the difference of the zones, the offset tags and the offsets written in XMP and IPTC dates name the new zone, and dates in UTC stay as they are.</source>
        <translation>Uma troca de fuso mantém cada momento: os horários se movem pela diferença entre os fusos, as tags de deslocamento e os deslocamentos escritos nas datas XMP e IPTC passam a nomear o novo fuso, e as datas em UTC ficam como estão.</translation>
    </message>
    <message>
        <source>The date-time is the photo&apos;s local time. A movie&apos;s header times are UTC by their format: they get the same moment in UTC, the date-time read in ZONE (by default the system&apos;s zone).</source>
        <translation>A data e hora é a hora local da foto. Os horários de cabeçalho de um vídeo são UTC pelo formato: recebem o mesmo momento em UTC, com a data e hora lida em ZONE (por padrão, o fuso do sistema).</translation>
    </message>
    <message>
        <source>the movies&apos; header times are the camera&apos;s local clock, as some cameras write them, not UTC (also the setting MovieTimesAreLocal)</source>
        <translation>os horários de cabeçalho dos vídeos são o relógio local da câmera, como algumas câmeras os gravam, não UTC (também a configuração MovieTimesAreLocal)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) had nothing to move</source>
        <translation>
            <numerusform>%Ln foto não tinha nada a mover</numerusform>
            <numerusform>%Ln fotos não tinham nada a mover</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left</source>
        <translation>
            <numerusform>%Ln data deixada</numerusform>
            <numerusform>%Ln datas deixadas</numerusform>
        </translation>
    </message>
    <message>
        <source>let a damaged record that reads as this save go, once its photos are checked</source>
        <translation>libera um registro danificado que se lê como este salvamento, depois de conferir suas fotos</translation>
    </message>
    <message>
        <source>put back the dates of the most recent save not undone yet, or of the one named; a photo changed since is named and left as it is</source>
        <translation>restaura as datas do salvamento mais recente ainda não desfeito, ou do indicado; uma foto alterada desde então é nomeada e deixada como está</translation>
    </message>
    <message>
        <source>write again the dates of the save undone last, unless a save came after that undo</source>
        <translation>grava de novo as datas do último salvamento desfeito, a menos que um salvamento tenha vindo depois desse desfazer</translation>
    </message>
    <message>
        <source>let a damaged record of the journal go, which otherwise stops every save; check the photos it may have written first</source>
        <translation>libera um registro danificado do registro de salvamentos, que do contrário impede todo salvamento; confira antes as fotos que ele pode ter gravado</translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) added</source>
        <translation>
            <numerusform>%Ln data adicionada</numerusform>
            <numerusform>%Ln datas adicionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>TEMPLATE names a photo after its DateTimeOriginal (else its DateTimeDigitized, else its DateTime): %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (the digits of SubSecTimeOriginal, 0 without), %c (_2, _3 ... for photos that would get the same name; at the end when the template has none), %% (a %); the extension is kept. The files of the photo&apos;s name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it. A new name is never that of a file there is; a name that would leave the folder or is over 255 bytes is refused. The rename is one save in the journal: undo puts the names back.</source>
        <translation>TEMPLATE dá a uma foto o nome de sua DateTimeOriginal (senão sua DateTimeDigitized, senão sua DateTime): %Y (4 dígitos), %m, %d, %H, %M, %S (2 dígitos cada), %f (os dígitos de SubSecTimeOriginal, 0 sem eles), %c (_2, _3 ... para fotos que receberiam o mesmo nome; no fim quando o modelo não o tem), %% (um %); a extensão é mantida. Os arquivos com o nome da foto e outra extensão (pares RAW+JPEG) e seus arquivos XMP associados são renomeados com ela. Um nome novo nunca é o de um arquivo existente; um nome que sairia da pasta ou passa de 255 bytes é recusado. A renomeação é um salvamento no diário: undo devolve os nomes.</translation>
    </message>
    <message>
        <source>rename prints one summary line (-q: none; -v: also each file with its old and new name; --dry-run: each rename it would make, and renames nothing) and exits with 0 when everything was done, 1 when anything failed or was refused, 2 for bad arguments and 3 while an interrupted save is not resolved.</source>
        <translation>rename imprime uma linha de resumo (-q: nenhuma; -v: também cada arquivo com o nome antigo e o novo; --dry-run: cada renomeação que faria, sem renomear nada) e sai com 0 quando tudo foi feito, 1 quando algo falhou ou foi recusado, 2 para argumentos errados e 3 enquanto um salvamento interrompido não for resolvido.</translation>
    </message>
    <message>
        <source>the new name of each photo, made of its date (see below)</source>
        <translation>o nome novo de cada foto, feito de sua data (veja abaixo)</translation>
    </message>
    <message>
        <source>list every rename it would make (old and new path), and rename nothing</source>
        <translation>listar cada renomeação que faria (caminho antigo e novo), sem renomear nada</translation>
    </message>
    <message>
        <source>also print each file renamed with its old and new path</source>
        <translation>imprimir também cada arquivo renomeado com o caminho antigo e o novo</translation>
    </message>
    <message>
        <source>rename photos after their dates, with their companions and sidecars, as one save</source>
        <translation>renomear fotos pelas suas datas, com seus arquivos companheiros e associados, como um só salvamento</translation>
    </message>
    <message numerus="yes">
        <source>would rename %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto seria renomeada</numerusform>
            <numerusform>%Ln fotos seriam renomeadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>renamed %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto renomeada</numerusform>
            <numerusform>%Ln fotos renomeadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln file(s))</source>
        <translation>
            <numerusform>(%Ln arquivo)</numerusform>
            <numerusform>(%Ln arquivos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) already named so</source>
        <translation>
            <numerusform>%Ln foto já tinha esse nome</numerusform>
            <numerusform>%Ln fotos já tinham esse nome</numerusform>
        </translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>uso:</translation>
    </message>
    <message>
        <source>a list such as original,digitized,edited</source>
        <translation>uma lista como original,digitized,edited</translation>
    </message>
    <message>
        <source>now, keep or original</source>
        <translation>now, keep ou original</translation>
    </message>
    <message>
        <source>original, digitized or edited</source>
        <translation>original, digitized ou edited</translation>
    </message>
    <message>
        <source>name or given</source>
        <translation>name ou given</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of the extensions of photos: %2</source>
        <translation>“%1” não é uma lista de extensões de fotos: %2</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>lendo</translation>
    </message>
    <message>
        <source>the photos were written, but the journal could not mark the save finished: %1</source>
        <translation>as fotos foram gravadas, mas o registro não pôde marcar o salvamento como concluído: %1</translation>
    </message>
    <message>
        <source>nothing was written: no room to hold the listing</source>
        <translation>nada foi gravado: não há espaço para a lista</translation>
    </message>
    <message>
        <source>nothing was written: these dates would leave the range 0001:01:01 00:00:00 to 9999:12:31 23:59:59:</source>
        <translation>nada foi gravado: estas datas sairiam do intervalo de 0001:01:01 00:00:00 a 9999:12:31 23:59:59:</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no valid date and was left as it is</source>
        <translation>%1 “%2” não é uma data válida e foi deixado como estava</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>inacabado</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>desfeito</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nada gravado</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 bytes kept</source>
        <translation>, %1 bytes guardados</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2)</source>
        <translation>o registro contém uma entrada danificada no byte %1 (ela é lida como o salvamento %2)</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2); chronoscribe-cli recover tells what to do</source>
        <translation>o registro contém uma entrada danificada no byte %1 (ela é lida como o salvamento %2); chronoscribe-cli recover diz o que fazer</translation>
    </message>
    <message>
        <source>nothing was written: save %1 (%2) was interrupted and is not resolved; run chronoscribe-cli recover to see it, then chronoscribe-cli recover --complete or chronoscribe-cli recover --roll-back</source>
        <translation>nada foi gravado: o salvamento %1 (%2) foi interrompido e não está resolvido; execute chronoscribe-cli recover para vê-lo e depois chronoscribe-cli recover --complete ou chronoscribe-cli recover --roll-back</translation>
    </message>
    <message>
        <source>(the save is left unfinished: see chronoscribe-cli recover)</source>
        <translation>(o salvamento fica inacabado: veja chronoscribe-cli recover)</translation>
    </message>
    <message>
        <source>save %1 (%2) is in progress in another process; it is left alone</source>
        <translation>o salvamento %1 (%2) está em andamento em outro processo; ele é deixado como está</translation>
    </message>
    <message>
        <source>no interrupted save</source>
        <translation>nenhum salvamento interrompido</translation>
    </message>
    <message>
        <source>chronoscribe-cli recover --complete finishes it; chronoscribe-cli recover --roll-back puts every photo back as it was</source>
        <translation>chronoscribe-cli recover --complete o conclui; chronoscribe-cli recover --roll-back devolve cada foto ao que era</translation>
    </message>
    <message numerus="yes">
        <source>completed save %1: %n photo(s) written</source>
        <translation>
            <numerusform>salvamento %1 concluído: %n foto gravada</numerusform>
            <numerusform>salvamento %1 concluído: %n fotos gravadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rolled back save %1: %n photo(s) written</source>
        <translation>
            <numerusform>salvamento %1 revertido: %n foto gravada</numerusform>
            <numerusform>salvamento %1 revertido: %n fotos gravadas</numerusform>
        </translation>
    </message>
    <message>
        <source>forgot the damaged record that reads as save %1</source>
        <translation>a entrada danificada lida como o salvamento %1 foi esquecida</translation>
    </message>
    <message>
        <source>dates in UTC: %1 in %2</source>
        <translation>datas em UTC: %1 em %2</translation>
    </message>
    <message>
        <source>the name gives the day alone: each date keeps its time, else 00:00:00</source>
        <translation>o nome dá só o dia: cada data mantém sua hora, senão 00:00:00</translation>
    </message>
    <message>
        <source>the name&apos;s clock is UTC: read at %1</source>
        <translation>o relógio do nome é UTC: lido em %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no pattern of a name: %2</source>
        <translation>“%1” não é um padrão de nome: %2</translation>
    </message>
    <message>
        <source>--from needs original, digitized or edited, not &apos;%1&apos;</source>
        <translation>--from precisa de original, digitized ou edited, não “%1”</translation>
    </message>
    <message>
        <source>--order needs name or given, not &apos;%1&apos;</source>
        <translation>--order precisa de name ou given, não “%1”</translation>
    </message>
    <message>
        <source>the end %1 comes before the start %2</source>
        <translation>o fim %1 vem antes do início %2</translation>
    </message>
    <message>
        <source>the journal holds no save %1</source>
        <translation>o registro não contém o salvamento %1</translation>
    </message>
    <message>
        <source>the journal holds no save left to undo</source>
        <translation>o registro não contém mais salvamentos a desfazer</translation>
    </message>
    <message>
        <source>the journal holds no save</source>
        <translation>o registro não contém salvamentos</translation>
    </message>
    <message>
        <source>nothing was undone: save %1 (%2) is in progress in another process</source>
        <translation>nada foi desfeito: o salvamento %1 (%2) está em andamento em outro processo</translation>
    </message>
    <message numerus="yes">
        <source>undid save %1: %n photo(s) put back</source>
        <translation>
            <numerusform>salvamento %1 desfeito: %n foto restaurada</numerusform>
            <numerusform>salvamento %1 desfeito: %n fotos restauradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n photo(s) left as they are</source>
        <translation>
            <numerusform>; %n foto deixada como está</numerusform>
            <numerusform>; %n fotos deixadas como estão</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was redone: %1</source>
        <translation>nada foi refeito: %1</translation>
    </message>
    <message>
        <source>no undo is left to redo</source>
        <translation>não resta nenhum desfazer para refazer</translation>
    </message>
    <message numerus="yes">
        <source>redid save %1: %n photo(s) written again</source>
        <translation>
            <numerusform>salvamento %1 refeito: %n foto gravada novamente</numerusform>
            <numerusform>salvamento %1 refeito: %n fotos gravadas novamente</numerusform>
        </translation>
    </message>
    <message>
        <source>A targeted date a photo lacks is added, and its XMP twin with it where the photo or its sidecar has an XMP packet. Offset tags are added only with --zone: the computer&apos;s zone would be a guess. No sub-seconds are added, since the date-time has none. A hard-linked photo is not rewritten: copy it first.</source>
        <translation>Uma data-alvo que falta a uma foto é adicionada, e com ela sua gêmea XMP onde a foto ou seu arquivo auxiliar tem um pacote XMP. As tags de deslocamento são adicionadas apenas com --zone: o fuso do computador seria um palpite. Não são adicionadas frações de segundo, pois a data e hora não as tem. Uma foto com links físicos não é reescrita: copie-a primeiro.</translation>
    </message>
    <message>
        <source>A fraction of a second (.FF) goes into the sub-second tag each targeted date has (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), in the digits the tag holds: .5 into a two-digit tag is 50. A photo whose tag holds too few digits for the fraction is named and left; a photo without the tag gains none.</source>
        <translation>Uma fração de segundo (.FF) vai para a etiqueta de subsegundos de cada data visada (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), com os dígitos que a etiqueta comporta: .5 numa etiqueta de dois dígitos é 50. Uma foto cuja etiqueta comporta poucos dígitos para a fração é nomeada e deixada; uma foto sem a etiqueta não recebe nenhuma.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS[.fraction] of the years 0001 to 9999</source>
        <translation>“%1” não é uma data e hora YYYY:MM:DD HH:MM:SS[.fração] dos anos 0001 a 9999</translation>
    </message>
</context>
<context>
    <name>DateAdditions</name>
    <message>
        <source>The photo&apos;s structure could not be read, so no date can be added to it.</source>
        <translation>Não foi possível ler a estrutura da foto, então nenhuma data pode ser adicionada a ela.</translation>
    </message>
    <message>
        <source>The dates do not fit: the photo&apos;s metadata would grow past what its format can hold.</source>
        <translation>As datas não cabem: os metadados da foto passariam do que o formato comporta.</translation>
    </message>
    <message>
        <source>Raws and movies are never rewritten: their added dates go into the XMP sidecar.</source>
        <translation>Arquivos raw e vídeos nunca são regravados: as datas adicionadas vão para o arquivo XMP complementar.</translation>
    </message>
    <message>
        <source>Dates cannot be added to this HEIF without moving its image data: they go into the XMP sidecar.</source>
        <translation>Não é possível adicionar datas a este HEIF sem mover os dados da imagem: elas vão para o arquivo XMP complementar.</translation>
    </message>
    <message>
        <source>The sidecar&apos;s XMP packet cannot be extended cleanly, so no date is added to it.</source>
        <translation>O pacote XMP do arquivo complementar não pode ser estendido de forma limpa, então nenhuma data é adicionada a ele.</translation>
    </message>
</context>
<context>
    <name>DateRenames</name>
    <message>
        <source>Its folder cannot be listed: %1</source>
        <translation>Sua pasta não pode ser listada: %1</translation>
    </message>
    <message>
        <source>A file to rename with it cannot be found: %1</source>
        <translation>Um arquivo a renomear com ela não foi encontrado: %1</translation>
    </message>
</context>
<context>
    <name>FileMoves</name>
    <message>
        <source>The folder cannot be opened: %1</source>
        <translation>Não é possível abrir a pasta: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>Não é possível renomear %1 para %2: %3</translation>
    </message>
    <message>
        <source>The folder could not be flushed to disk: %1</source>
        <translation>Não foi possível gravar a pasta no disco: %1</translation>
    </message>
    <message>
        <source>its file system cannot rename without the risk of replacing a file</source>
        <translation>seu sistema de arquivos não consegue renomear sem o risco de substituir um arquivo</translation>
    </message>
</context>
<context>
    <name>FileNameDates</name>
    <message>
        <source>A pattern needs at least %Y, %m and %d.</source>
        <translation>Um padrão precisa de pelo menos %Y, %m e %d.</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>The photo changed since it was read; nothing was written.</source>
        <translation>A foto mudou desde que foi lida; nada foi gravado.</translation>
    </message>
    <message>
        <source>owner %1:%2</source>
        <translation>proprietário %1:%2</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>permissões %1</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>atributos estendidos</translation>
    </message>
    <message>
        <source>extended attribute %1</source>
        <translation>atributo estendido %1</translation>
    </message>
    <message>
        <source>The new file cannot be made beside the photo: %1</source>
        <translation>Não é possível criar o novo arquivo ao lado da foto: %1</translation>
    </message>
    <message>
        <source>The new file cannot be written beside the photo: %1</source>
        <translation>Não é possível gravar o novo arquivo ao lado da foto: %1</translation>
    </message>
    <message>
        <source>The new file cannot be flushed to disk: %1</source>
        <translation>Não é possível gravar o novo arquivo no disco: %1</translation>
    </message>
    <message>
        <source>The new file cannot take the photo&apos;s place: %1</source>
        <translation>O novo arquivo não pode tomar o lugar da foto: %1</translation>
    </message>
    <message>
        <source>The photo&apos;s folder cannot be opened: %1</source>
        <translation>Não é possível abrir a pasta da foto: %1</translation>
    </message>
    <message>
        <source>The photo was rewritten, but its folder could not be flushed to disk: %1</source>
        <translation>A foto foi regravada, mas não foi possível gravar sua pasta no disco: %1</translation>
    </message>
    <message>
        <source>The photo is no regular file, so it is not rewritten.</source>
        <translation>A foto não é um arquivo comum, então não é regravada.</translation>
    </message>
    <message>
        <source>%1 is hard-linked (link count %2): a rewrite would split it from its other names, which would keep the old bytes. Copy it first.</source>
        <translation>%1 tem links físicos (contagem de links: %2): reescrevê-lo o separaria de seus outros nomes, que manteriam os bytes antigos. Copie-o primeiro.</translation>
    </message>
</context>
<context>
    <name>IFD</name>
    <message>
        <source>Byte Order</source>
        <translation>Ordem dos bytes</translation>
    </message>
    <message>
        <source>New Subfile Type</source>
        <translation>Novo tipo de subarquivo</translation>
    </message>
    <message>
        <source>Subfile Type</source>
        <translation>Tipo de subarquivo</translation>
    </message>
    <message>
        <source>Image Width</source>
        <translation>Largura da imagem</translation>
    </message>
    <message>
        <source>Image Length</source>
        <translation>Altura da imagem</translation>
    </message>
    <message>
        <source>Bits per Sample</source>
        <translation>Bits por amostra</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressão</translation>
    </message>
    <message>
        <source>Photometric Interpretation</source>
        <translation>Interpretação fotométrica</translation>
    </message>
    <message>
        <source>Threshholding</source>
        <translation>Limiarização</translation>
    </message>
    <message>
        <source>Cell Width</source>
        <translation>Largura da célula</translation>
    </message>
    <message>
        <source>Cell Length</source>
        <translation>Altura da célula</translation>
    </message>
    <message>
        <source>Fill Order</source>
        <translation>Ordem de preenchimento</translation>
    </message>
    <message>
        <source>Document Name</source>
        <translation>Nome do documento</translation>
    </message>
    <message>
        <source>Image Description</source>
        <translation>Descrição da imagem</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Strip Offsets</source>
        <translation>Deslocamentos das faixas</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Samples per Pixel</source>
        <translation>Amostras por pixel</translation>
    </message>
    <message>
        <source>Rows per Strip</source>
        <translation>Linhas por faixa</translation>
    </message>
    <message>
        <source>Strip Byte Counts</source>
        <translation>Bytes por faixa</translation>
    </message>
    <message>
        <source>Min Sample Value</source>
        <translation>Valor mínimo da amostra</translation>
    </message>
    <message>
        <source>Max Sample Value</source>
        <translation>Valor máximo da amostra</translation>
    </message>
    <message>
        <source>X Resolution</source>
        <translation>Resolução horizontal</translation>
    </message>
    <message>
        <source>Y Resolution</source>
        <translation>Resolução vertical</translation>
    </message>
    <message>
        <source>Planar Configuration</source>
        <translation>Configuração planar</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Nome da página</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Posição X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Posição Y</translation>
    </message>
    <message>
        <source>Free Offsets</source>
        <translation>Deslocamentos das áreas livres</translation>
    </message>
    <message>
        <source>Free ByteCounts</source>
        <translation>Bytes das áreas livres</translation>
    </message>
    <message>
        <source>Gray ResponseUnit</source>
        <translation>Unidade da curva de cinza</translation>
    </message>
    <message>
        <source>Gray ResponseCurve</source>
        <translation>Curva de resposta de cinza</translation>
    </message>
    <message>
        <source>T4 Options</source>
        <translation>Opções T4</translation>
    </message>
    <message>
        <source>T6 Options</source>
        <translation>Opções T6</translation>
    </message>
    <message>
        <source>Resolution Unit</source>
        <translation>Unidade de resolução</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Número da página</translation>
    </message>
    <message>
        <source>Transfer Function</source>
        <translation>Função de transferência</translation>
    </message>
    <message>
        <source>Software</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>Software</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Computador host</translation>
    </message>
    <message>
        <source>Predictor</source>
        <translation>Preditor</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Ponto branco</translation>
    </message>
    <message>
        <source>Primary Chromaticities</source>
        <translation>Cromaticidades primárias</translation>
    </message>
    <message>
        <source>Color Map</source>
        <translation>Paleta de cores</translation>
    </message>
    <message>
        <source>Halftone Hints</source>
        <translation>Indicações de meio-tom</translation>
    </message>
    <message>
        <source>Tile Width</source>
        <translation>Largura dos blocos</translation>
    </message>
    <message>
        <source>Tile Length</source>
        <translation>Altura dos blocos</translation>
    </message>
    <message>
        <source>Tile Offsets</source>
        <translation>Deslocamentos dos blocos</translation>
    </message>
    <message>
        <source>Tile Byte Counts</source>
        <translation>Bytes por bloco</translation>
    </message>
    <message>
        <source>Ink Set</source>
        <translation>Conjunto de tintas</translation>
    </message>
    <message>
        <source>Ink Names</source>
        <translation>Nomes das tintas</translation>
    </message>
    <message>
        <source>Number of Inks</source>
        <translation>Número de tintas</translation>
    </message>
    <message>
        <source>Dot Range</source>
        <translation>Intervalo de pontos</translation>
    </message>
    <message>
        <source>Target Printer</source>
        <translation>Impressora de destino</translation>
    </message>
    <message>
        <source>Extra Samples</source>
        <translation>Amostras extras</translation>
    </message>
    <message>
        <source>Sample Format</source>
        <translation>Formato da amostra</translation>
    </message>
    <message>
        <source>S Min Sample Value</source>
        <translation>Valor mínimo da amostra (com sinal)</translation>
    </message>
    <message>
        <source>S Max Sample Value</source>
        <translation>Valor máximo da amostra (com sinal)</translation>
    </message>
    <message>
        <source>Transfer Range</source>
        <translation>Intervalo de transferência</translation>
    </message>
    <message>
        <source>JPEG Proc</source>
        <translation>Processo JPEG</translation>
    </message>
    <message>
        <source>JPEG Interchange Format</source>
        <translation>Miniatura JPEG</translation>
    </message>
    <message>
        <source>JPEG Interchange Format Lngth</source>
        <translation>Tamanho da miniatura JPEG</translation>
    </message>
    <message>
        <source>JPEG Restart Interval</source>
        <translation>Intervalo de reinício JPEG</translation>
    </message>
    <message>
        <source>JPEG Lossless Predictors</source>
        <translation>Preditores JPEG sem perdas</translation>
    </message>
    <message>
        <source>JPEG Point Transforms</source>
        <translation>Transformações pontuais JPEG</translation>
    </message>
    <message>
        <source>JPEG Q Tables</source>
        <translation>Tabelas de quantização JPEG</translation>
    </message>
    <message>
        <source>JPEG DC Tables</source>
        <translation>Tabelas DC JPEG</translation>
    </message>
    <message>
        <source>JPEG AC Tables</source>
        <translation>Tabelas AC JPEG</translation>
    </message>
    <message>
        <source>YCbCr Coefficients</source>
        <translation>Coeficientes YCbCr</translation>
    </message>
    <message>
        <source>YCbCr SubSampling</source>
        <translation>Subamostragem YCbCr</translation>
    </message>
    <message>
        <source>YCbCr Positioning</source>
        <translation>Posicionamento YCbCr</translation>
    </message>
    <message>
        <source>Reference Black White</source>
        <translation>Referência preto e branco</translation>
    </message>
    <message>
        <source>Strip Row Counts</source>
        <translation>Número de linhas das faixas</translation>
    </message>
    <message>
        <source>XMP Data</source>
        <translation>Dados XMP</translation>
    </message>
    <message>
        <source>Image ID</source>
        <translation>ID da imagem</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Direitos autorais</translation>
    </message>
    <message>
        <source>IPTC IIM</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>IPTC IIM</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>Exif</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>Exif</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Perfil ICC</translation>
    </message>
    <message>
        <source>Image Layer</source>
        <translation>Camada da imagem</translation>
    </message>
    <message>
        <source>GPS</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Time Zone Offset</source>
        <translation>Deslocamento do fuso horário</translation>
    </message>
    <message>
        <source>TIFF/EP StandardID</source>
        <translation>ID do padrão TIFF/EP</translation>
    </message>
    <message>
        <source>Image Source Data</source>
        <translation>Dados de origem da imagem</translation>
    </message>
    <message>
        <source>Print Image Matching</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>Print Image Matching</translation>
    </message>
    <message>
        <source>Maker Note Safety</source>
        <translation>Segurança dos dados do fabricante</translation>
    </message>
    <message>
        <source>Unknown2 0xC6D2</source>
        <translation>Desconhecido 0xC6D2</translation>
    </message>
    <message>
        <source>Unknown3 0xC6D3</source>
        <translation>Desconhecido 0xC6D3</translation>
    </message>
    <message>
        <source>ISO Speed Ratings</source>
        <translation>Sensibilidade ISO</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tempo de exposição</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>Exposure Program</source>
        <translation>Programa de exposição</translation>
    </message>
    <message>
        <source>Spectral Sensitivity</source>
        <translation>Sensibilidade espectral</translation>
    </message>
    <message>
        <source>Photographic Sensitivity</source>
        <translation>Sensibilidade fotográfica</translation>
    </message>
    <message>
        <source>OECF</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>OECF</translation>
    </message>
    <message>
        <source>Self Timer Mode</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Sensitivity Type</source>
        <translation>Tipo de sensibilidade</translation>
    </message>
    <message>
        <source>SOS (Standard Output Sensitivity)</source>
        <translation>SOS (sensibilidade de saída padrão)</translation>
    </message>
    <message>
        <source>REI (Recommended Exposure Index)</source>
        <translation>REI (índice de exposição recomendado)</translation>
    </message>
    <message>
        <source>ISO Speed</source>
        <translation>Valor ISO</translation>
    </message>
    <message>
        <source>ISO Speed Latitude yyy</source>
        <translation>Latitude ISO yyy</translation>
    </message>
    <message>
        <source>ISO Speed Latitude zzz</source>
        <translation>Latitude ISO zzz</translation>
    </message>
    <message>
        <source>Exif Version</source>
        <translation>Versão Exif</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Data da captura</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Data de digitalização</translation>
    </message>
    <message>
        <source>Google Plus Upload Code</source>
        <translation>Código de envio do Google+</translation>
    </message>
    <message>
        <source>Offset Time</source>
        <translation>Fuso da data de modificação</translation>
    </message>
    <message>
        <source>Offset Time Original</source>
        <translation>Fuso da data da captura</translation>
    </message>
    <message>
        <source>Offset Time Digitized</source>
        <translation>Fuso da data de digitalização</translation>
    </message>
    <message>
        <source>Components Configuration</source>
        <translation>Configuração dos componentes</translation>
    </message>
    <message>
        <source>Compressed Bits per Pixel</source>
        <translation>Bits comprimidos por pixel</translation>
    </message>
    <message>
        <source>Shutter Speed Value</source>
        <translation>Velocidade do obturador (APEX)</translation>
    </message>
    <message>
        <source>Aperture Value</source>
        <translation>Valor de abertura (APEX)</translation>
    </message>
    <message>
        <source>Brightness Value</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Exposure Bias Value</source>
        <translation>Compensação de exposição</translation>
    </message>
    <message>
        <source>Max Aperture Value</source>
        <translation>Abertura máxima</translation>
    </message>
    <message>
        <source>Subject Distance</source>
        <translation>Distância do assunto</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Modo de medição</translation>
    </message>
    <message>
        <source>Light Source</source>
        <translation>Fonte de luz</translation>
    </message>
    <message>
        <source>Flash</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distância focal</translation>
    </message>
    <message>
        <source>Subject Area</source>
        <translation>Área do assunto</translation>
    </message>
    <message>
        <source>Maker Note</source>
        <translation>Dados do fabricante</translation>
    </message>
    <message>
        <source>User Comment</source>
        <translation>Comentário do usuário</translation>
    </message>
    <message>
        <source>Subsecond Time</source>
        <translation>Frações de segundo da modificação</translation>
    </message>
    <message>
        <source>Subsecond Time Original</source>
        <translation>Frações de segundo da captura</translation>
    </message>
    <message>
        <source>Subsecond Time Digitized</source>
        <translation>Frações de segundo da digitalização</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidade</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>Water Depth</source>
        <translation>Profundidade da água</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleração</translation>
    </message>
    <message>
        <source>Camera Elevation Angle</source>
        <translation>Ângulo de elevação da câmera</translation>
    </message>
    <message>
        <source>Flashpix Version</source>
        <translation>Versão Flashpix</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Espaço de cor</translation>
    </message>
    <message>
        <source>Pixel X Dimension</source>
        <translation>Largura em pixels</translation>
    </message>
    <message>
        <source>Pixel Y Dimension</source>
        <translation>Altura em pixels</translation>
    </message>
    <message>
        <source>Related Sound File</source>
        <translation>Arquivo de som associado</translation>
    </message>
    <message>
        <source>DCF Interoperability Data</source>
        <translation>Dados de interoperabilidade DCF</translation>
    </message>
    <message>
        <source>Flash Energy</source>
        <translation>Potência do flash</translation>
    </message>
    <message>
        <source>Spatial Frequency Response</source>
        <translation>Resposta de frequência espacial</translation>
    </message>
    <message>
        <source>Focal Plane X Resolution</source>
        <translation>Resolução horizontal do sensor</translation>
    </message>
    <message>
        <source>Focal Plane Y Resolution</source>
        <translation>Resolução vertical do sensor</translation>
    </message>
    <message>
        <source>Focal Plane Resolution Unit</source>
        <translation>Unidade de resolução do sensor</translation>
    </message>
    <message>
        <source>Subject Location</source>
        <translation>Posição do assunto</translation>
    </message>
    <message>
        <source>Exposure Index</source>
        <translation>Índice de exposição</translation>
    </message>
    <message>
        <source>Sensing Method</source>
        <translation>Tipo de sensor</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>Origem do arquivo</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>Tipo de cena</translation>
    </message>
    <message>
        <source>CFA Pattern</source>
        <translation>Padrão CFA</translation>
    </message>
    <message>
        <source>Custom Rendered</source>
        <translation>Processamento da imagem</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Modo de exposição</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balanço de branco</translation>
    </message>
    <message>
        <source>Digital Zoom Ratio</source>
        <translation>Razão do zoom digital</translation>
    </message>
    <message>
        <source>Focal Length in 35mm Film</source>
        <translation>Distância focal (equivalente 35 mm)</translation>
    </message>
    <message>
        <source>Scene Capture Type</source>
        <translation>Tipo de captura de cena</translation>
    </message>
    <message>
        <source>Gain Control</source>
        <translation>Controle de ganho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Device Setting Description</source>
        <translation>Configurações do dispositivo</translation>
    </message>
    <message>
        <source>Subject Distance Range</source>
        <translation>Faixa de distância do assunto</translation>
    </message>
    <message>
        <source>Image Unique ID</source>
        <translation>ID único da imagem</translation>
    </message>
    <message>
        <source>Camera Owner Name</source>
        <translation>Proprietário da câmera</translation>
    </message>
    <message>
        <source>Body Serial Number</source>
        <translation>Número de série do corpo</translation>
    </message>
    <message>
        <source>Lens Specification</source>
        <translation>Especificação da lente</translation>
    </message>
    <message>
        <source>Lens Make</source>
        <translation>Fabricante da lente</translation>
    </message>
    <message>
        <source>Lens Model</source>
        <translation>Modelo da lente</translation>
    </message>
    <message>
        <source>Lens Serial Number</source>
        <translation>Número de série da lente</translation>
    </message>
    <message>
        <source>Image Title</source>
        <translation>Título da imagem</translation>
    </message>
    <message>
        <source>Photographer</source>
        <translation>Fotógrafo</translation>
    </message>
    <message>
        <source>Image Editor</source>
        <translation>Editor da imagem</translation>
    </message>
    <message>
        <source>Camera Firmware</source>
        <translation>Firmware da câmera</translation>
    </message>
    <message>
        <source>RAW Developing Software</source>
        <translation>Software de revelação RAW</translation>
    </message>
    <message>
        <source>Image Editing Software</source>
        <translation>Software de edição de imagem</translation>
    </message>
    <message>
        <source>Metadata Editing Software</source>
        <translation>Software de edição de metadados</translation>
    </message>
    <message>
        <source>Composite Image</source>
        <translation>Imagem composta</translation>
    </message>
    <message>
        <source>Source Image Number of Composite Image</source>
        <translation>Número de imagens de origem</translation>
    </message>
    <message>
        <source>Source Exposure Times of Composite Image</source>
        <translation>Tempos de exposição das imagens de origem</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Interoperability Index</source>
        <translation>Índice de interoperabilidade</translation>
    </message>
    <message>
        <source>Interoperability Version</source>
        <translation>Versão de interoperabilidade</translation>
    </message>
    <message>
        <source>Related Image File Format</source>
        <translation>Formato do arquivo de imagem associado</translation>
    </message>
    <message>
        <source>Related Image Width</source>
        <translation>Largura da imagem associada</translation>
    </message>
    <message>
        <source>Related Image Length</source>
        <translation>Altura da imagem associada</translation>
    </message>
    <message>
        <source>GPS Version</source>
        <translation>Versão GPS</translation>
    </message>
    <message>
        <source>GPS Latitude Reference</source>
        <translation>Referência de latitude GPS</translation>
    </message>
    <message>
        <source>GPS Latitude</source>
        <translation>Latitude GPS</translation>
    </message>
    <message>
        <source>GPS Longitude Reference</source>
        <translation>Referência de longitude GPS</translation>
    </message>
    <message>
        <source>GPS Longitude</source>
        <translation>Longitude GPS</translation>
    </message>
    <message>
        <source>GPS Altitude Reference</source>
        <translation>Referência de altitude GPS</translation>
    </message>
    <message>
        <source>GPS Altitude</source>
        <translation>Altitude GPS</translation>
    </message>
    <message>
        <source>GPS Time Stamp</source>
        <translation>Hora GPS</translation>
    </message>
    <message>
        <source>GPS Satellites</source>
        <translation>Satélites GPS</translation>
    </message>
    <message>
        <source>GPS Status</source>
        <translation>Status do GPS</translation>
    </message>
    <message>
        <source>GPS Measure Mode</source>
        <translation>Modo de medição GPS</translation>
    </message>
    <message>
        <source>GPS DOP</source>
        <translation>Precisão GPS (DOP)</translation>
    </message>
    <message>
        <source>GPS Speed Reference</source>
        <translation>Unidade de velocidade GPS</translation>
    </message>
    <message>
        <source>GPS Speed</source>
        <translation>Velocidade GPS</translation>
    </message>
    <message>
        <source>GPS Track Reference</source>
        <translation>Referência do rumo GPS</translation>
    </message>
    <message>
        <source>GPS Track</source>
        <translation>Rumo GPS</translation>
    </message>
    <message>
        <source>GPS Image Direction Reference</source>
        <translation>Referência da direção da imagem GPS</translation>
    </message>
    <message>
        <source>GPS Image Direction</source>
        <translation>Direção da imagem GPS</translation>
    </message>
    <message>
        <source>GPS Map Datum</source>
        <translation>Datum geodésico GPS</translation>
    </message>
    <message>
        <source>GPS Destination Latitude Reference</source>
        <translation>Referência de latitude de destino GPS</translation>
    </message>
    <message>
        <source>GPS Destination Latitude</source>
        <translation>Latitude de destino GPS</translation>
    </message>
    <message>
        <source>GPS Destination Longitude Reference</source>
        <translation>Referência de longitude de destino GPS</translation>
    </message>
    <message>
        <source>GPS Destination Longitude</source>
        <translation>Longitude de destino GPS</translation>
    </message>
    <message>
        <source>GPS Destination Bearing Reference</source>
        <translation>Referência do rumo de destino GPS</translation>
    </message>
    <message>
        <source>GPS Destination Bearing</source>
        <translation>Rumo de destino GPS</translation>
    </message>
    <message>
        <source>GPS Destination Distance Reference</source>
        <translation>Unidade da distância de destino GPS</translation>
    </message>
    <message>
        <source>GPS Destination Distance</source>
        <translation>Distância de destino GPS</translation>
    </message>
    <message>
        <source>GPS Processing Method</source>
        <translation>Método de localização GPS</translation>
    </message>
    <message>
        <source>GPS Area Information</source>
        <translation>Nome da área GPS</translation>
    </message>
    <message>
        <source>GPS Date Stamp</source>
        <translation>Data GPS</translation>
    </message>
    <message>
        <source>GPS Differential</source>
        <translation>Correção diferencial GPS</translation>
    </message>
    <message>
        <source>GPS HPositioning Error</source>
        <translation>Erro de posição horizontal GPS</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation>Infinito</translation>
    </message>
    <message>
        <source>JFIF Version</source>
        <translation>Versão JFIF</translation>
    </message>
    <message>
        <source>Density Unit</source>
        <translation>Unidade de densidade</translation>
    </message>
    <message>
        <source>X Density</source>
        <translation>Densidade horizontal</translation>
    </message>
    <message>
        <source>Y Density</source>
        <translation>Densidade vertical</translation>
    </message>
    <message>
        <source>Thumbnail Width</source>
        <translation>Largura da miniatura</translation>
    </message>
    <message>
        <source>Thumbnail Height</source>
        <translation>Altura da miniatura</translation>
    </message>
    <message>
        <source>dpi</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>dpi</translation>
    </message>
    <message>
        <source>dpc</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>dpc</translation>
    </message>
    <message>
        <source>No Units</source>
        <translation>Sem unidade</translation>
    </message>
    <message>
        <source>GPS N</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>N</translation>
    </message>
    <message>
        <source>GPS E</source>
        <translation>L</translation>
    </message>
    <message>
        <source>GPS S</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>S</translation>
    </message>
    <message>
        <source>GPS W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>GPS Latitude format</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>GPS Longitude format</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>Little-endian (Intel)</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>Big-endian (Motorola)</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>Sem compressão</translation>
    </message>
    <message>
        <source>LZW</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG Compression</source>
        <translation>Compressão JPEG</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>NEXT</translation>
    </message>
    <message>
        <source>PackBits</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de cinza</translation>
    </message>
    <message>
        <source>RGB</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Palette Color</source>
        <translation>Cores indexadas</translation>
    </message>
    <message>
        <source>Transparency Mask</source>
        <translation>Máscara de transparência</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>YCbCr</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>YCbCr</translation>
    </message>
    <message>
        <source>Lab</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>Lab</translation>
    </message>
    <message>
        <source>1 Top-Left</source>
        <translation>1 Superior esquerdo</translation>
    </message>
    <message>
        <source>2 Top-Right</source>
        <translation>2 Superior direito</translation>
    </message>
    <message>
        <source>3 Bottom-Right</source>
        <translation>3 Inferior direito</translation>
    </message>
    <message>
        <source>4 Bottom-Left</source>
        <translation>4 Inferior esquerdo</translation>
    </message>
    <message>
        <source>5 Left-Top</source>
        <translation>5 Esquerdo superior</translation>
    </message>
    <message>
        <source>6 Right-Top</source>
        <translation>6 Direito superior</translation>
    </message>
    <message>
        <source>7 Right-Bottom</source>
        <translation>7 Direito inferior</translation>
    </message>
    <message>
        <source>8 Left-Bottom</source>
        <translation>8 Esquerdo inferior</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>polegadas</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centralizado</translation>
    </message>
    <message>
        <source>Co-sited</source>
        <translation>Co-situado</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Manual</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Normal Program</source>
        <translation>Programa normal</translation>
    </message>
    <message>
        <source>Aperture Priority</source>
        <translation>Prioridade de abertura</translation>
    </message>
    <message>
        <source>Shutter Priority</source>
        <translation>Prioridade do obturador</translation>
    </message>
    <message>
        <source>Creative Program</source>
        <translation>Programa criativo</translation>
    </message>
    <message>
        <source>Action Program</source>
        <translation>Programa de ação</translation>
    </message>
    <message>
        <source>Portrait Mode</source>
        <translation>Modo retrato</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>Modo paisagem</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Center Weighted Average</source>
        <translation>Média ponderada ao centro</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Pontual</translation>
    </message>
    <message>
        <source>Multi-Spot</source>
        <translation>Multipontual</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Matricial</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luz do dia</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Fluorescente</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungstênio</translation>
    </message>
    <message>
        <source>Fine Weather</source>
        <translation>Tempo bom</translation>
    </message>
    <message>
        <source>Cloudy Weather</source>
        <translation>Nublado</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Daylight Fluorescent</source>
        <translation>Fluorescente luz do dia</translation>
    </message>
    <message>
        <source>Standard Light A</source>
        <translation>Luz padrão A</translation>
    </message>
    <message>
        <source>Standard Light B</source>
        <translation>Luz padrão B</translation>
    </message>
    <message>
        <source>Standard Light C</source>
        <translation>Luz padrão C</translation>
    </message>
    <message>
        <source>D55</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>D55</translation>
    </message>
    <message>
        <source>D65</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>D65</translation>
    </message>
    <message>
        <source>D75</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>D75</translation>
    </message>
    <message>
        <source>D50</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>D50</translation>
    </message>
    <message>
        <source>ISO Studio Tungsten</source>
        <translation>Tungstênio de estúdio ISO</translation>
    </message>
    <message>
        <source>Other Light Source</source>
        <translation>Outra fonte de luz</translation>
    </message>
    <message>
        <source>Day White Fluorescent</source>
        <translation>Fluorescente branco diurno</translation>
    </message>
    <message>
        <source>Cool White Fluorescent</source>
        <translation>Fluorescente branco frio</translation>
    </message>
    <message>
        <source>White Fluorescent</source>
        <translation>Fluorescente branco</translation>
    </message>
    <message>
        <source>Day White Fluorescent 0230</source>
        <translation>Fluorescente branco diurno</translation>
    </message>
    <message>
        <source>Cool White Fluorescent 0230</source>
        <translation>Fluorescente branco frio</translation>
    </message>
    <message>
        <source>White Fluorescent 0230</source>
        <translation>Fluorescente branco</translation>
    </message>
    <message>
        <source>Warm White Fluorescent</source>
        <translation>Fluorescente branco quente</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Não calibrado</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Scanner of Transparent Type</source>
        <translation>Scanner de transparência</translation>
    </message>
    <message>
        <source>Scanner of Reflex Type</source>
        <translation>Scanner de reflexão</translation>
    </message>
    <message>
        <source>DSC</source>
        <translation>Câmera digital</translation>
    </message>
    <message>
        <source>Directly Photographed Image</source>
        <translation>Imagem fotografada diretamente</translation>
    </message>
    <message>
        <source>Normal Process</source>
        <translation>Processamento normal</translation>
    </message>
    <message>
        <source>Custom Process</source>
        <translation>Processamento personalizado</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposição automática</translation>
    </message>
    <message>
        <source>Manual Exposure</source>
        <translation>Exposição manual</translation>
    </message>
    <message>
        <source>Auto Bracket</source>
        <translation>Bracketing automático</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Balanço de branco automático</translation>
    </message>
    <message>
        <source>Manual White Balance</source>
        <translation>Balanço de branco manual</translation>
    </message>
    <message>
        <source>Did not Fire</source>
        <translation>Não disparado</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Disparado</translation>
    </message>
    <message>
        <source>Fired, Return Light not Detected</source>
        <translation>Disparado, luz de retorno não detectada</translation>
    </message>
    <message>
        <source>Fired, Return Light Detected</source>
        <translation>Disparado, luz de retorno detectada</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode</source>
        <translation>Disparado, flash forçado</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light not Detected</source>
        <translation>Disparado, flash forçado, luz de retorno não detectada</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light Detected</source>
        <translation>Disparado, flash forçado, luz de retorno detectada</translation>
    </message>
    <message>
        <source>Did not Fire, Compulsory Flash Suppression Mode</source>
        <translation>Não disparado, flash suprimido</translation>
    </message>
    <message>
        <source>Did not Fire, Auto Mode</source>
        <translation>Não disparado, modo automático</translation>
    </message>
    <message>
        <source>Fired, Auto Mode</source>
        <translation>Disparado, modo automático</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected</source>
        <translation>Disparado, modo automático, luz de retorno não detectada</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected</source>
        <translation>Disparado, modo automático, luz de retorno detectada</translation>
    </message>
    <message>
        <source>No Flash Function</source>
        <translation>Sem função de flash</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode</source>
        <translation>Disparado, redução de olhos vermelhos</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Disparado, redução de olhos vermelhos, luz de retorno não detectada</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Disparado, redução de olhos vermelhos, luz de retorno detectada</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode</source>
        <translation>Disparado, flash forçado, redução de olhos vermelhos</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Disparado, flash forçado, redução de olhos vermelhos, luz de retorno não detectada</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Disparado, flash forçado, redução de olhos vermelhos, luz de retorno detectada</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Red-eye Reduction Mode</source>
        <translation>Disparado, modo automático, redução de olhos vermelhos</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected, Red-eye Reduction Mode</source>
        <translation>Disparado, modo automático, luz de retorno não detectada, redução de olhos vermelhos</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected, Red-eye Reduction Mode</source>
        <translation>Disparado, modo automático, luz de retorno detectada, redução de olhos vermelhos</translation>
    </message>
    <message>
        <source>One-Chip Color Area Sensor</source>
        <translation>Sensor de área colorido de um chip</translation>
    </message>
    <message>
        <source>Two-Chip Color Area Sensor</source>
        <translation>Sensor de área colorido de dois chips</translation>
    </message>
    <message>
        <source>Three-Chip Color Area Sensor</source>
        <translation>Sensor de área colorido de três chips</translation>
    </message>
    <message>
        <source>Color Sequential Area Sensor</source>
        <translation>Sensor de área colorido sequencial</translation>
    </message>
    <message>
        <source>Trilinear Sensor</source>
        <translation>Sensor trilinear</translation>
    </message>
    <message>
        <source>Color Sequential Linear Sensor</source>
        <translation>Sensor linear colorido sequencial</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Cena noturna</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Low Gain Up</source>
        <translation>Ganho baixo para cima</translation>
    </message>
    <message>
        <source>High Gain Up</source>
        <translation>Ganho alto para cima</translation>
    </message>
    <message>
        <source>Low Gain Down</source>
        <translation>Ganho baixo para baixo</translation>
    </message>
    <message>
        <source>High Gain Down</source>
        <translation>Ganho alto para baixo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Low Saturation</source>
        <translation>Saturação baixa</translation>
    </message>
    <message>
        <source>High Saturation</source>
        <translation>Saturação alta</translation>
    </message>
    <message>
        <source>Soft Sharpness</source>
        <translation>Nitidez baixa</translation>
    </message>
    <message>
        <source>Hard Sharpness</source>
        <translation>Nitidez alta</translation>
    </message>
    <message>
        <source>Macro</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close View</source>
        <translation>Vista próxima</translation>
    </message>
    <message>
        <source>Distant View</source>
        <translation>Vista distante</translation>
    </message>
    <message>
        <source>GPS Above Sea Level</source>
        <translation>Acima do nível do mar</translation>
    </message>
    <message>
        <source>GPS Below Sea Level</source>
        <translation>Abaixo do nível do mar</translation>
    </message>
    <message>
        <source>GPS Above Ellipsoidal Surface</source>
        <translation>Acima do elipsoide</translation>
    </message>
    <message>
        <source>GPS Below Ellipsoidal Surface</source>
        <translation>Abaixo do elipsoide</translation>
    </message>
</context>
<context>
    <name>LeftDates</name>
    <message>
        <source>XMP packet at byte %1 left as it is (it does not parse)</source>
        <translation>Pacote XMP no byte %1 deixado como está (não pode ser lido)</translation>
    </message>
    <message>
        <source>PNG text &quot;%1&quot; at byte %2 left as it is (no form this program can write back)</source>
        <translation>Texto PNG “%1” no byte %2 deixado como está (nenhuma forma que este programa saiba regravar)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (the new date has no text of its length)</source>
        <translation>%1 %2 deixado como está (a nova data não tem texto desse comprimento)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (no date this program can write back)</source>
        <translation>%1 %2 deixado como está (não é uma data que este programa saiba regravar)</translation>
    </message>
</context>
<context>
    <name>LeftDatesAlert</name>
    <message numerus="yes">
        <source>%n date(s) could not follow the change and were left as they are.</source>
        <translation>
            <numerusform>%n data não pôde acompanhar a alteração e foi deixada como estava.</numerusform>
            <numerusform>%n datas não puderam acompanhar a alteração e foram deixadas como estavam.</numerusform>
        </translation>
    </message>
    <message>
        <source>The photos&apos; other dates were saved. Other programs may show these dates as they were.</source>
        <translation>As outras datas das fotos foram salvas. Outros programas podem mostrar essas datas como eram.</translation>
    </message>
</context>
<context>
    <name>MessageBoxList</name>
    <message numerus="yes">
        <source>… and %n more, listed under Show Details.</source>
        <translation>
            <numerusform>… e mais %n, listado em Mostrar detalhes.</numerusform>
            <numerusform>… e mais %n, listados em Mostrar detalhes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PatternTexts</name>
    <message>
        <source>The pattern holds %1, which is no field it knows.</source>
        <translation>O padrão contém %1, que não é um campo que ele conhece.</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot; or NUL, nor be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Um nome de arquivo não pode conter “/” ou NUL, nem ser vazio, “.” ou “..”.</translation>
    </message>
</context>
<context>
    <name>RenameExecution</name>
    <message>
        <source>It was not renamed: a rename before it in its folder failed.</source>
        <translation>Não foi renomeado: uma renomeação anterior na sua pasta falhou.</translation>
    </message>
</context>
<context>
    <name>RenamePlanner</name>
    <message>
        <source>The photo has no date to name it after.</source>
        <translation>A foto não tem data para dar nome a ela.</translation>
    </message>
    <message>
        <source>No free name of the template is left for the photo.</source>
        <translation>Não resta nenhum nome livre do modelo para a foto.</translation>
    </message>
    <message>
        <source>The new name would be longer than the 255 bytes a file name may have.</source>
        <translation>O nome novo passaria dos 255 bytes que um nome de arquivo pode ter.</translation>
    </message>
</context>
<context>
    <name>SaveJournal</name>
    <message>
        <source>Save %1 (%2), begun %3, was not finished.</source>
        <translation>O salvamento %1 (%2), iniciado em %3, não foi concluído.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold its new dates.</source>
        <translation>
            <numerusform>%n foto contém as novas datas.</numerusform>
            <numerusform>%n fotos contêm as novas datas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) still hold their old dates.</source>
        <translation>
            <numerusform>%n foto ainda contém as datas antigas.</numerusform>
            <numerusform>%n fotos ainda contêm as datas antigas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold some old and some new dates.</source>
        <translation>
            <numerusform>%n foto contém algumas datas antigas e algumas novas.</numerusform>
            <numerusform>%n fotos contêm algumas datas antigas e algumas novas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) will be left alone either way:</source>
        <translation>
            <numerusform>%n foto ficará como está de qualquer forma:</numerusform>
            <numerusform>%n fotos ficarão como estão de qualquer forma:</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be written: %2</source>
        <translation>O registro de salvamentos em %1 não pode ser gravado: %2</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be read: %2</source>
        <translation>O registro de salvamentos em %1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertence a outro usuário</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>outros usuários podem gravar nele</translation>
    </message>
    <message>
        <source>Another file has taken its place since the save.</source>
        <translation>Outro arquivo tomou seu lugar desde o salvamento.</translation>
    </message>
    <message>
        <source>Its size has changed since the save.</source>
        <translation>Seu tamanho mudou desde o salvamento.</translation>
    </message>
    <message>
        <source>Another program has changed its dates since the save.</source>
        <translation>Outro programa alterou suas datas desde o salvamento.</translation>
    </message>
    <message>
        <source>It no longer holds the dates this save wrote.</source>
        <translation>Não contém mais as datas que este salvamento gravou.</translation>
    </message>
    <message>
        <source>It already holds these dates.</source>
        <translation>Já contém essas datas.</translation>
    </message>
    <message>
        <source>The journal holds two different records of it.</source>
        <translation>O registro contém dois registros diferentes dele.</translation>
    </message>
    <message>
        <source>The journal holds no save %1.</source>
        <translation>O registro não contém o salvamento %1.</translation>
    </message>
    <message>
        <source>Nothing was written: save %1 was interrupted and is not resolved yet. Complete it or roll it back first, in Chronoscribe or with chronoscribe-cli recover.</source>
        <translation>Nada foi gravado: o salvamento %1 foi interrompido e ainda não foi resolvido. Conclua-o ou reverta-o primeiro, no Chronoscribe ou com chronoscribe-cli recover.</translation>
    </message>
    <message>
        <source>Save %1 is still in progress, in another window or another program.</source>
        <translation>O salvamento %1 ainda está em andamento, em outra janela ou outro programa.</translation>
    </message>
    <message>
        <source>It is not a photo or sidecar of a kind Chronoscribe reads.</source>
        <translation>Não é uma foto nem um arquivo complementar de um tipo que o Chronoscribe lê.</translation>
    </message>
    <message>
        <source>Nothing was written: the journal holds a damaged record (it reads as save %1) that may be a save interrupted in its photos. Roll back what can be read with chronoscribe-cli recover --roll-back; once you have checked the photos, chronoscribe-cli recover --forget %1 lets the record go.</source>
        <translation>Nada foi gravado: o registro de salvamentos contém um registro danificado (lê-se como salvamento %1) que pode ser um salvamento interrompido em suas fotos. Desfaça o que puder ser lido com chronoscribe-cli recover --roll-back; depois de conferir as fotos, chronoscribe-cli recover --forget %1 libera o registro.</translation>
    </message>
    <message>
        <source>The journal holds no damaged record that reads as save %1.</source>
        <translation>O registro de salvamentos não contém nenhum registro danificado que se leia como salvamento %1.</translation>
    </message>
    <message>
        <source>The journal&apos;s record of it names bytes that are not of the kind it says (a date, an offset, a checksum): it was not written by a save.</source>
        <translation>O registro do diário aponta nele bytes que não são do tipo indicado (uma data, um deslocamento, uma soma de verificação): ele não foi escrito por um salvamento.</translation>
    </message>
    <message>
        <source>shift back by %1</source>
        <translation>deslocado para trás em %1</translation>
    </message>
    <message>
        <source>shift by %1</source>
        <translation>deslocado em %1</translation>
    </message>
    <message>
        <source>dates from the file names, pattern %1</source>
        <translation>datas dos nomes de arquivo, padrão %1</translation>
    </message>
    <message>
        <source>dates from another date: %1</source>
        <translation>datas de outra data: %1</translation>
    </message>
    <message>
        <source>set to %1</source>
        <translation>definido como %1</translation>
    </message>
    <message>
        <source>times spread: %1</source>
        <translation>horários distribuídos: %1</translation>
    </message>
    <message>
        <source>time zone %1</source>
        <translation>fuso horário %1</translation>
    </message>
    <message>
        <source>synchronized with reference photo %1</source>
        <translation>sincronizado com a foto de referência %1</translation>
    </message>
    <message>
        <source>saved from a window</source>
        <translation>salvo a partir de uma janela</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>dates from the file names</source>
        <translation>datas dos nomes de arquivo</translation>
    </message>
    <message>
        <source>dates from the modification times</source>
        <translation>datas dos horários de modificação</translation>
    </message>
    <message>
        <source>synchronized with GPS time, zone %1</source>
        <translation>sincronizado com a hora do GPS, fuso %1</translation>
    </message>
    <message>
        <source>synchronized with GPS time</source>
        <translation>sincronizado com a hora do GPS</translation>
    </message>
    <message>
        <source>pasted dates</source>
        <translation>datas coladas</translation>
    </message>
    <message>
        <source>back to the saved dates</source>
        <translation>de volta às datas salvas</translation>
    </message>
    <message>
        <source>undo of save %1</source>
        <translation>desfazer o salvamento %1</translation>
    </message>
    <message>
        <source>redo of save %1</source>
        <translation>refazer o salvamento %1</translation>
    </message>
    <message>
        <source>completion of interrupted save %1</source>
        <translation>conclusão do salvamento interrompido %1</translation>
    </message>
    <message>
        <source>roll-back of interrupted save %1</source>
        <translation>reversão do salvamento interrompido %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) have their new names.</source>
        <translation>
            <numerusform>%n arquivo tem seu nome novo.</numerusform>
            <numerusform>%n arquivos têm seus nomes novos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have their old names.</source>
        <translation>
            <numerusform>%n arquivo ainda tem seu nome antigo.</numerusform>
            <numerusform>%n arquivos ainda têm seus nomes antigos.</numerusform>
        </translation>
    </message>
    <message>
        <source>It has neither its old nor its new name: another program renamed, moved or removed it since the save.</source>
        <translation>Não tem nem o nome antigo nem o novo: outro programa o renomeou, moveu ou removeu depois do salvamento.</translation>
    </message>
    <message>
        <source>Names after dates are put back all together or not at all, in the order the saves were made.</source>
        <translation>Os nomes pelas datas são devolvidos todos juntos ou nenhum, na ordem em que os salvamentos foram feitos.</translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>O salvamento %1 alterou estas fotos depois. Desfaça primeiro o salvamento %1.</translation>
    </message>
</context>
<context>
    <name>ShownDates</name>
    <message>
        <source>Shown in local time, %1; the file holds %2 UTC.</source>
        <translation>Mostrado no horário local, %1; o arquivo contém %2 UTC.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AboutDialog</name>
    <message>
        <source>About Chronoscribe</source>
        <translation>Sobre o Chronoscribe</translation>
    </message>
    <message>
        <source>Corrects the recorded dates and times of photographs.</source>
        <translation>Corrige as datas e horas registradas de fotografias.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licença: %1</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (não disponível)</translation>
    </message>
    <message>
        <source>Built on %1.</source>
        <translation>Baseado em %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AppController</name>
    <message>
        <source>A save was interrupted before it finished.</source>
        <translation>Um salvamento foi interrompido antes de terminar.</translation>
    </message>
    <message>
        <source>Complete gives every photo of it its new dates, Roll Back puts its old dates back. Until then nothing is saved.</source>
        <translation>Concluir dá a cada foto dele as novas datas, Reverter devolve as datas antigas. Até lá, nada é salvo.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Roll Back</source>
        <translation>Reverter</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Some photos of the interrupted save were left as they are.</source>
        <translation>Algumas fotos do salvamento interrompido foram deixadas como estão.</translation>
    </message>
    <message>
        <source>Hide Information</source>
        <translation>Ocultar informações</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Mostrar informações</translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>Em %1:</translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was completed: %n photo(s) written.</source>
        <translation>
            <numerusform>O salvamento interrompido foi concluído: %n foto gravada.</numerusform>
            <numerusform>O salvamento interrompido foi concluído: %n fotos gravadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was rolled back: %n photo(s) written.</source>
        <translation>
            <numerusform>O salvamento interrompido foi revertido: %n foto gravada.</numerusform>
            <numerusform>O salvamento interrompido foi revertido: %n fotos gravadas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::CameraFilterBar</name>
    <message>
        <source>Came&amp;ra:</source>
        <translation>Câme&amp;ra:</translation>
    </message>
    <message>
        <source>Show the photos of one camera only</source>
        <translation>Mostrar só as fotos de uma câmera</translation>
    </message>
    <message>
        <source>Apply and the commands of the Edit and Tools menus change only the photos shown.</source>
        <translation>Aplicar e os comandos dos menus Editar e Ferramentas mudam só as fotos mostradas.</translation>
    </message>
    <message numerus="yes">
        <source>All Cameras (%n photo(s))</source>
        <translation>
            <numerusform>Todas as câmeras (%n foto)</numerusform>
            <numerusform>Todas as câmeras (%n fotos)</numerusform>
        </translation>
    </message>
    <message>
        <source>No Camera Named</source>
        <translation>Sem câmera indicada</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, número de série %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n photo(s))</source>
        <translation>
            <numerusform>%1 (%n foto)</numerusform>
            <numerusform>%1 (%n fotos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::ChangePanel</name>
    <message>
        <source>Backward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>para trás</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Atrasar</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>para frente</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adiantar</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Definir hora</translation>
    </message>
    <message>
        <source>Shift the dates backward or forward, or set them to one date and time</source>
        <translation>Atrasar ou adiantar as datas, ou defini-las como uma data e hora</translation>
    </message>
    <message>
        <source>Shift the dates</source>
        <translation>Deslocar as datas</translation>
    </message>
    <message>
        <source>by:</source>
        <translation>em:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Anos</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Alterar:</translation>
    </message>
    <message>
        <source>Some dates would leave the range 0001-01-01 to 9999-12-31.</source>
        <translation>Algumas datas sairiam do intervalo de 0001-01-01 a 9999-12-31.</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>A&amp;no</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Mês</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Dia</translation>
    </message>
    <message>
        <source>Ho&amp;ur</source>
        <translation>&amp;Hora</translation>
    </message>
    <message>
        <source>Mi&amp;nute</source>
        <translation>M&amp;inuto</translation>
    </message>
    <message>
        <source>&amp;Second</source>
        <translation>&amp;Segundo</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>&amp;Captura</translation>
    </message>
    <message>
        <source>Di&amp;gitized</source>
        <translation>Di&amp;gitalização</translation>
    </message>
    <message>
        <source>Ed&amp;ited Date</source>
        <translation>M&amp;odificação</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockDialog</name>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>New Original</source>
        <translation>Nova captura</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>Uma data sairia dos anos 1 a 9999.</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>As tags de deslocamento passam a ser %1.</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Sem data</translation>
    </message>
    <message>
        <source>No date would change.</source>
        <translation>Nenhuma data mudaria.</translation>
    </message>
    <message>
        <source>None of the checked photos takes part in this correction.</source>
        <translation>Nenhuma das fotos marcadas participa desta correção.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockNote</name>
    <message>
        <source>No offset tag to update.</source>
        <translation>Nenhuma tag de deslocamento para atualizar.</translation>
    </message>
    <message>
        <source>An offset tag cannot be updated in place.</source>
        <translation>Uma tag de deslocamento não pode ser atualizada no lugar.</translation>
    </message>
    <message>
        <source>Left alone: other camera.</source>
        <translation>Deixada como está: outra câmera.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from.</source>
        <translation>Deixada como está: sem OffsetTimeOriginal e sem --from.</translation>
    </message>
    <message>
        <source>Left alone: no DateTimeOriginal.</source>
        <translation>Deixada como está: sem DateTimeOriginal.</translation>
    </message>
    <message>
        <source>No GPS date and time.</source>
        <translation>Sem data e hora GPS.</translation>
    </message>
    <message>
        <source>No offset tag and no --zone: its clock error is unknown.</source>
        <translation>Sem tag de deslocamento e sem --zone: o erro do relógio é desconhecido.</translation>
    </message>
    <message>
        <source>Left alone: no photo of this camera has a GPS time.</source>
        <translation>Deixada como está: nenhuma foto desta câmera tem hora GPS.</translation>
    </message>
    <message>
        <source>Left alone: the interval is too large.</source>
        <translation>Deixada como está: o intervalo é grande demais.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, and no zone chosen under “The camera’s clock was set for”.</source>
        <translation>Deixada como está: sem OffsetTimeOriginal e nenhum fuso escolhido em “O relógio da câmera estava ajustado para”.</translation>
    </message>
    <message>
        <source>No offset tag, and no zone chosen under “Read the clocks in zone”: its clock error is unknown.</source>
        <translation>Sem tag de deslocamento e nenhum fuso escolhido em “Ler os relógios no fuso”: o erro do relógio é desconhecido.</translation>
    </message>
    <message>
        <source>Left alone: its times are UTC and name the same moment in any zone.</source>
        <translation>Deixado como está: seus horários são UTC e nomeiam o mesmo momento em qualquer fuso.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from, and its XMP and IPTC dates name different zones.</source>
        <translation>Deixada como está: sem OffsetTimeOriginal e sem --from, e suas datas XMP e IPTC indicam fusos diferentes.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, no zone chosen under “The camera’s clock was set for”, and its XMP and IPTC dates name different zones.</source>
        <translation>Deixada como está: sem OffsetTimeOriginal, nenhum fuso escolhido em “O relógio da câmera estava ajustado para”, e suas datas XMP e IPTC indicam fusos diferentes.</translation>
    </message>
    <message>
        <source>Zone taken from its XMP and IPTC dates: %1.</source>
        <translation>Fuso tomado de suas datas XMP e IPTC: %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockSync</name>
    <message>
        <source>The reference photo has no DateTimeOriginal.</source>
        <translation>A foto de referência não tem DateTimeOriginal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date-time: give it as YYYY:MM:DD HH:MM:SS.</source>
        <translation>“%1” não é uma data e hora: informe-a como YYYY:MM:DD HH:MM:SS.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::CopyDateDialog</name>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Copiar uma data para as outras…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Digitalização</translation>
    </message>
    <message>
        <source>Copy the date:</source>
        <translation>Copiar a data:</translation>
    </message>
    <message>
        <source>No other date is chosen to change in the window.</source>
        <translation>Nenhuma outra data foi escolhida para mudar na janela.</translation>
    </message>
    <message>
        <source>The other dates become %1.</source>
        <translation>As outras datas passam a ser %1.</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Modificação</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatePicker</name>
    <message>
        <source>Multiple Values</source>
        <translation>Vários valores</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Subsecond</source>
        <translation>Fração de segundo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A field of a date picker for assistive tools: &quot;Year of Date Time Original&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Stepper</source>
        <extracomment>The up and down arrows of a date picker, for assistive tools: &quot;Stepper of Date Time Original&quot;.</extracomment>
        <translation>Controle para cima/baixo</translation>
    </message>
    <message>
        <source>Stepper of %1</source>
        <translation>Controle para cima/baixo de %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatesDialog</name>
    <message numerus="yes">
        <source>%n photo(s) get new dates.</source>
        <translation>
            <numerusform>%n foto recebe datas novas.</numerusform>
            <numerusform>%n fotos recebem datas novas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n foto não recebe nenhuma e fica como está.</numerusform>
            <numerusform>%n fotos não recebem nenhuma e ficam como estão.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left alone: its name gives no date.</source>
        <translation>Deixada como está: o nome não indica nenhuma data.</translation>
    </message>
    <message>
        <source>Left alone: no modification time to take.</source>
        <translation>Deixada como está: não há hora de modificação para usar.</translation>
    </message>
    <message>
        <source>Left alone: no such date to copy.</source>
        <translation>Deixada como está: não há essa data para copiar.</translation>
    </message>
    <message>
        <source>Left alone: it holds none of the dates to set.</source>
        <translation>Deixada como está: não tem nenhuma das datas a definir.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DayCalculatorWindow</name>
    <message>
        <source>From</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Data final</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Até:</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Calculadora de dias</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <translation>
            <numerusform>%1 dia</numerusform>
            <numerusform>%1 dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::Document</name>
    <message>
        <source>“%1” is read-only: %2</source>
        <translation>“%1” é somente leitura: %2</translation>
    </message>
    <message>
        <source>A date lies outside the years 1 to 9999.</source>
        <translation>Uma data está fora dos anos 1 a 9999.</translation>
    </message>
    <message>
        <source>The sidecar “%1”: %2</source>
        <translation>O arquivo auxiliar “%1”: %2</translation>
    </message>
    <message>
        <source>The file was changed by another program after it was opened.</source>
        <translation>O arquivo foi alterado por outro programa depois de aberto.</translation>
    </message>
    <message>
        <source>These dates do not fit the file&apos;s time fields: %1. Nothing was written.</source>
        <translation>Estas datas não cabem nos campos de hora do arquivo: %1. Nada foi gravado.</translation>
    </message>
    <message>
        <source>The dates already written were put back.</source>
        <translation>As datas já gravadas foram restauradas.</translation>
    </message>
    <message>
        <source>These dates may hold their new values: %1.</source>
        <translation>Estas datas podem ter seus novos valores: %1.</translation>
    </message>
    <message>
        <source>Save a file Failed.</source>
        <translation>Não foi possível salvar “%1”.</translation>
    </message>
    <message>
        <source>The new dates of “%1” were written but could not be confirmed on disk.</source>
        <translation>As novas datas de “%1” foram gravadas, mas não puderam ser confirmadas no disco.</translation>
    </message>
    <message>
        <source>the new dates were written but could not be confirmed on disk</source>
        <translation>as novas datas foram gravadas, mas não puderam ser confirmadas no disco</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>O arquivo não existe mais.</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk.</source>
        <translation>As novas datas foram gravadas, mas não puderam ser confirmadas no disco.</translation>
    </message>
    <message numerus="yes">
        <source>Save files Failed.</source>
        <translation>
            <numerusform>%1 arquivo não pôde ser salvo.</numerusform>
            <numerusform>%1 arquivos não puderam ser salvos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Completed:</source>
        <translation>Arquivos salvos: %1</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk:</source>
        <translation>As novas datas foram gravadas, mas não puderam ser confirmadas no disco:</translation>
    </message>
    <message>
        <source>The same file is also open as “%1”, whose dates were saved instead.</source>
        <translation>O mesmo arquivo também está aberto como “%1”, cujas datas foram salvas no lugar.</translation>
    </message>
    <message>
        <source>The dates were written, but the file could not be read again.</source>
        <translation>As datas foram gravadas, mas o arquivo não pôde ser lido de novo.</translation>
    </message>
    <message>
        <source>%1 [Read-Only]</source>
        <translation>%1 [somente leitura]</translation>
    </message>
    <message>
        <source>The document has unsaved changes. Do you want to save the changes before closing?</source>
        <comment>Do you want to save the changes made to “%1”?</comment>
        <translation>Deseja salvar as alterações feitas em “%1”?</translation>
    </message>
    <message numerus="yes">
        <source>There are multiple documents with unsaved changes. Do you want to save them before closing?</source>
        <comment>There are %n photo(s) with unsaved changes. Do you want to save them before closing?</comment>
        <translation>
            <numerusform>Há %n foto com alterações não salvas. Deseja salvá-la antes de fechar?</numerusform>
            <numerusform>Há %n fotos com alterações não salvas. Deseja salvá-las antes de fechar?</numerusform>
        </translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Suas alterações serão perdidas se você não salvá-las.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>The clipboard holds no date and time to paste.</source>
        <translation>A área de transferência não contém data e hora para colar.</translation>
    </message>
    <message>
        <source>Paste takes a date and time such as “%1” or “%2” of the years 0001 to 9999, or the dates as Copy gives them.</source>
        <translation>Colar aceita uma data e hora como “%1” ou “%2” dos anos 0001 a 9999, ou as datas como Copiar as fornece.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>These dates cannot be written where the file holds them: %1. Nothing was written.</source>
        <translation>Estas datas não podem ser gravadas onde o arquivo as guarda: %1. Nada foi gravado.</translation>
    </message>
    <message>
        <source>Not saved: the save was stopped before this photo.</source>
        <translation>Não salva: o salvamento foi interrompido antes desta foto.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read to add the dates it lacks.</source>
        <translation>O arquivo %1 não pode ser lido para adicionar as datas que faltam.</translation>
    </message>
    <message>
        <source>The sub-seconds .%1 need more digits than %2 holds (.%3). Nothing was written.</source>
        <translation>As frações de segundo .%1 precisam de mais dígitos do que %2 comporta (.%3). Nada foi gravado.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DocumentController</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permissão negada.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Arquivo inexistente.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>É uma pasta.</translation>
    </message>
    <message>
        <source>Could not be opened.</source>
        <translation>Não foi possível abrir “%1”.</translation>
    </message>
    <message>
        <source>The files could not be opened.</source>
        <translation>Não foi possível abrir os arquivos.</translation>
    </message>
    <message>
        <source>It uses a file format that Chronoscribe does not recognize.</source>
        <translation>Usa um formato de arquivo que o Chronoscribe não reconhece.</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>Causa desconhecida.</translation>
    </message>
    <message numerus="yes">
        <source>You are opening multiple files.</source>
        <comment>You are opening %n file(s).</comment>
        <translation>
            <numerusform>Você está abrindo %n arquivo.</numerusform>
            <numerusform>Você está abrindo %n arquivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>How would you like to open them?</source>
        <translation>Como deseja abri-los?</translation>
    </message>
    <message>
        <source>Open in One Window</source>
        <translation>Abrir em uma janela</translation>
    </message>
    <message>
        <source>Open in Separate Windows</source>
        <translation>Abrir em janelas separadas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>It begins as a JPEG, but its picture is cut short or damaged.</source>
        <translation>Começa como um JPEG, mas sua imagem está cortada ou danificada.</translation>
    </message>
    <message>
        <source>There is no photo to open.</source>
        <translation>Não há nenhuma foto para abrir.</translation>
    </message>
    <message>
        <source>Nothing in %1 is a photo or movie that Chronoscribe opens.</source>
        <translation>Nada em %1 é uma foto ou vídeo que o Chronoscribe abre.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::FinishNotice</name>
    <message>
        <source>Photos saved</source>
        <translation>Fotos salvas</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) saved.</source>
        <translation>
            <numerusform>%Ln foto salva.</numerusform>
            <numerusform>%Ln fotos salvas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Photos opened</source>
        <translation>Fotos abertas</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) opened.</source>
        <translation>
            <numerusform>%Ln foto aberta.</numerusform>
            <numerusform>%Ln fotos abertas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::GpsSyncDialog</name>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Sincronizar com o GPS…</translation>
    </message>
    <message>
        <source>Only the photos’ offset tags</source>
        <translation>Só as tags de deslocamento das fotos</translation>
    </message>
    <message>
        <source>Read the clocks in zone:</source>
        <translation>Ler os relógios no fuso:</translation>
    </message>
    <message>
        <source>Unknown camera</source>
        <translation>Câmera desconhecida</translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error %2 (from %3 of its %n photo(s))</source>
        <translation>
            <numerusform>%1: erro do relógio %2 (de %3 de sua %n foto)</numerusform>
            <numerusform>%1: erro do relógio %2 (de %3 de suas %n fotos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error unknown (none of its %n photo(s) has a GPS time and a zone)</source>
        <translation>
            <numerusform>%1: erro do relógio desconhecido (sua %n foto não tem hora GPS e fuso)</numerusform>
            <numerusform>%1: erro do relógio desconhecido (nenhuma de suas %n fotos tem hora GPS e fuso)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Ajuda do Chronoscribe</translation>
    </message>
    <message>
        <source>About Chronoscribe</source>
        <translation>Sobre o Chronoscribe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpWindow</name>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Ajuda do Chronoscribe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoTableModel</name>
    <message>
        <source>%1 → %2 when saved</source>
        <translation>%1 → %2 ao salvar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoWindow</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalDialog</name>
    <message>
        <source>Adjust by Offset</source>
        <translation>Deslocar por intervalo</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>Data da captura:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Data de digitalização:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Data de modificação:</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalTexts</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n ano</numerusform>
            <numerusform>%n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mês</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressBar</name>
    <message>
        <source>Dates can be changed once every photo is read.</source>
        <translation>As datas podem ser alteradas quando todas as fotos forem lidas.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Abrir arquivos</translation>
    </message>
    <message numerus="yes">
        <source>Loading files</source>
        <comment>Loading %1 file(s)...</comment>
        <translation>
            <numerusform>Carregando %1 arquivo…</numerusform>
            <numerusform>Carregando %1 arquivos…</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Salvar &amp;tudo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar c&amp;omo…</translation>
    </message>
    <message>
        <source>Saved Changes…</source>
        <translation>Alterações salvas…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>Check All Files</source>
        <translation>Marcar todos os arquivos</translation>
    </message>
    <message>
        <source>Uncheck All Files</source>
        <translation>Desmarcar todos os arquivos</translation>
    </message>
    <message>
        <source>Check Selected Files</source>
        <translation>Marcar arquivos selecionados</translation>
    </message>
    <message>
        <source>Uncheck Selected Files</source>
        <translation>Desmarcar arquivos selecionados</translation>
    </message>
    <message>
        <source>Check Only Selected Photos</source>
        <translation>Marcar só as fotos selecionadas</translation>
    </message>
    <message>
        <source>Check Photos of the Same Camera</source>
        <translation>Marcar fotos da mesma câmera</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Small List</source>
        <translation>Lista pequena</translation>
    </message>
    <message>
        <source>Medium List</source>
        <translation>Lista média</translation>
    </message>
    <message>
        <source>Large List</source>
        <translation>Lista grande</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Mostrar informações</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Mostrar visualização</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Aumentar contraste</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Calculadora de dias</translation>
    </message>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Sincronizar com foto de referência…</translation>
    </message>
    <message>
        <source>Change Time Zone…</source>
        <translation>Alterar fuso horário…</translation>
    </message>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Sincronizar com o GPS…</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Mostrar barra de abas</translation>
    </message>
    <message>
        <source>Show Previous Tab</source>
        <translation>Mostrar aba anterior</translation>
    </message>
    <message>
        <source>Show Next Tab</source>
        <translation>Mostrar próxima aba</translation>
    </message>
    <message>
        <source>Move Tab to New Window</source>
        <translation>Mover aba para nova janela</translation>
    </message>
    <message>
        <source>Merge All Windows</source>
        <translation>Juntar todas as janelas</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>File Modification Time</source>
        <translation>Hora de modificação do arquivo</translation>
    </message>
    <message>
        <source>Time of the Save</source>
        <translation>Hora do salvamento</translation>
    </message>
    <message>
        <source>Keep the File’s Time</source>
        <translation>Manter a hora do arquivo</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Data da captura</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Dates from File Names…</source>
        <translation>Datas dos nomes de arquivo…</translation>
    </message>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Datas das horas de modificação…</translation>
    </message>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Copiar uma data para as outras…</translation>
    </message>
    <message>
        <source>Spread Times…</source>
        <translation>Distribuir horas…</translation>
    </message>
    <message>
        <source>Apply Change</source>
        <translation>Aplicar alteração</translation>
    </message>
    <message>
        <source>Show Checked Photos Only</source>
        <translation>Mostrar só as fotos marcadas</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Re&amp;verter para o salvo</translation>
    </message>
    <message>
        <source>Revert All &amp;to Saved</source>
        <translation>Reverter tu&amp;do para o salvo</translation>
    </message>
    <message>
        <source>Reloa&amp;d from Disk</source>
        <translation>Recarre&amp;gar do disco</translation>
    </message>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Renomear fotos pelas datas…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MixableComboBox</name>
    <message>
        <source>Multiple Values</source>
        <translation>Vários valores</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ModificationTimesDialog</name>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Datas das horas de modificação…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MultiPhotoWindow</name>
    <message>
        <source>Backward</source>
        <translation>Atrasar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adiantar</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Definir hora</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message numerus="yes">
        <source>LocalST_ImagesWindowTitle</source>
        <comment>%1 (%n photo(s))</comment>
        <translation>
            <numerusform>%1 (%n foto)</numerusform>
            <numerusform>%1 (%n fotos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>Esta data não é válida e foi deixada como está.</numerusform>
            <numerusform>Estas datas não são válidas e foram deixadas como estão.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) checked, %2 unsaved</source>
        <translation>
            <numerusform>%1 de %n foto marcada, %2 não salva</numerusform>
            <numerusform>%1 de %n fotos marcadas, %2 não salvas</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no date and time. Type one as 2026:07:15 08:30:00.</source>
        <translation>“%1” não é uma data com hora. Digite uma como 2026:07:15 08:30:00.</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Save %n Photo(s)</source>
        <translation>
            <numerusform>&amp;Salvar %n foto</numerusform>
            <numerusform>&amp;Salvar %n fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save A&amp;ll %n Photo(s)</source>
        <translation>
            <numerusform>Salvar &amp;tudo (%n foto)</numerusform>
            <numerusform>Salvar &amp;todas as %n fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Reverter para o salvo</translation>
    </message>
    <message numerus="yes">
        <source>Last applied: set to %1, to %n photo(s)</source>
        <translation>
            <numerusform>Última aplicada: definida para %1, em %n foto</numerusform>
            <numerusform>Última aplicada: definida para %1, em %n fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: forward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Última aplicada: %1 para frente, em %n foto</numerusform>
            <numerusform>Última aplicada: %1 para frente, em %n fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: backward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Última aplicada: %1 para trás, em %n foto</numerusform>
            <numerusform>Última aplicada: %1 para trás, em %n fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) shown, %2 of them checked, %3 unsaved in the window</source>
        <translation>
            <numerusform>%1 de %n foto mostrada, %2 delas marcadas, %3 não salvas na janela</numerusform>
            <numerusform>%1 de %n fotos mostradas, %2 delas marcadas, %3 não salvas na janela</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert All %n Photo(s) &amp;to Saved</source>
        <translation>
            <numerusform>Reverter to&amp;das as %n foto para o salvo</numerusform>
            <numerusform>Reverter to&amp;das as %n fotos para o salvo</numerusform>
        </translation>
    </message>
    <message>
        <source>Re&amp;vert Clicked Photo to Saved</source>
        <translation>Re&amp;verter a foto clicada para o salvo</translation>
    </message>
    <message numerus="yes">
        <source>Re&amp;vert %n Photo(s) to Saved</source>
        <translation>
            <numerusform>Re&amp;verter %n foto para o salvo</numerusform>
            <numerusform>Re&amp;verter %n fotos para o salvo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert all %n photo(s) to their saved dates?</source>
        <translation>
            <numerusform>Reverter a %n foto para as datas salvas?</numerusform>
            <numerusform>Reverter todas as %n fotos para as datas salvas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are hidden by the filter. Edit &gt; Undo brings the changes back.</source>
        <translation>
            <numerusform>%n delas está oculta pelo filtro. Editar &gt; Desfazer traz as alterações de volta.</numerusform>
            <numerusform>%n delas estão ocultas pelo filtro. Editar &gt; Desfazer traz as alterações de volta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert All</source>
        <translation>Reverter tudo</translation>
    </message>
    <message>
        <source>Reload the photos from disk?</source>
        <translation>Recarregar as fotos do disco?</translation>
    </message>
    <message numerus="yes">
        <source>The unsaved changes of %n photo(s) are lost; this cannot be undone.</source>
        <translation>
            <numerusform>As alterações não salvas de %n foto se perdem; isso não pode ser desfeito.</numerusform>
            <numerusform>As alterações não salvas de %n fotos se perdem; isso não pode ser desfeito.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) could not be read again and keep what was read before.</source>
        <translation>
            <numerusform>%n foto não pôde ser lida de novo e mantém o que foi lido antes.</numerusform>
            <numerusform>%n fotos não puderam ser lidas de novo e mantêm o que foi lido antes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: it was renamed, but cannot be read again.</source>
        <translation>%1: foi renomeada, mas não pode ser lida de novo.</translation>
    </message>
    <message>
        <source>Some photos were not renamed.</source>
        <translation>Algumas fotos não foram renomeadas.</translation>
    </message>
    <message>
        <source>No photo was renamed.</source>
        <translation>Nenhuma foto foi renomeada.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::NameDatesDialog</name>
    <message>
        <source>Dates from File Names…</source>
        <translation>Datas dos nomes de arquivo…</translation>
    </message>
    <message>
        <source>Names as cameras, phones and messengers give them are read, such as IMG_20230714_150200.jpg or IMG-20230714-WA0003.jpg.</source>
        <translation>São lidos os nomes que câmeras, celulares e mensageiros dão, como IMG_20230714_150200.jpg ou IMG-20230714-WA0003.jpg.</translation>
    </message>
    <message>
        <source>Read the names by my own pattern:</source>
        <translation>Ler os nomes pelo meu próprio padrão:</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; *: anything; %%: a %</source>
        <translation>%Y: ano (4 dígitos); %m, %d, %H, %M, %S: mês, dia, horas, minutos, segundos (2 dígitos cada); %f: frações de segundo; *: qualquer coisa; %%: um %</translation>
    </message>
    <message>
        <source>The pattern needs %Y, %m and %d, and knows only %Y, %m, %d, %H, %M, %S, %f, * and %%.</source>
        <translation>O padrão precisa de %Y, %m e %d, e só conhece %Y, %m, %d, %H, %M, %S, %f, * e %%.</translation>
    </message>
    <message>
        <source>The name gives the day alone: each date keeps its time, else 00:00:00.</source>
        <translation>O nome indica só o dia: cada data mantém a sua hora, senão 00:00:00.</translation>
    </message>
    <message>
        <source>The name gives the time in UTC, read at %1.</source>
        <translation>O nome indica a hora em UTC, lida em %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::OpenDialog</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Photos and movies (%1)</source>
        <translation>Fotos e vídeos (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Open photos:</source>
        <translation>Abrir fotos:</translation>
    </message>
    <message>
        <source>In One Window</source>
        <translation>Em uma janela</translation>
    </message>
    <message>
        <source>In Separate Windows</source>
        <translation>Em janelas separadas</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTableModel</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Alterada</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Digitalização</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Modificação</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Thumbnail of %1</source>
        <translation>Miniatura de %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Nenhuma alteração não salva</translation>
    </message>
    <message>
        <source>Read-only: its dates cannot be saved.</source>
        <translation>Somente leitura: suas datas não podem ser salvas.</translation>
    </message>
    <message>
        <source>%1
Read-only: its dates cannot be saved.</source>
        <translation>%1
Somente leitura: suas datas não podem ser salvas.</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Sem data</translation>
    </message>
    <message>
        <source>Saved with this date:</source>
        <translation>Salva com esta data:</translation>
    </message>
    <message>
        <source>%1: %2 (left as it is: it cannot hold the new date)</source>
        <translation>%1: %2 (deixada como está: não comporta a nova data)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Salva: %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Alterar fuso horário…</translation>
    </message>
    <message>
        <source>The photo’s offset tag</source>
        <translation>A tag de deslocamento da foto</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>O relógio da câmera estava ajustado para:</translation>
    </message>
    <message>
        <source>The photo was taken in:</source>
        <translation>A foto foi tirada em:</translation>
    </message>
    <message>
        <source>New DateTimeOriginal: %1</source>
        <translation>Novo DateTimeOriginal: %1</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>As tags de deslocamento passam a ser %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PreviewWindow</name>
    <message>
        <source>Chronoscribe</source>
        <translatorcomment>Same in Brazilian Portuguese.</translatorcomment>
        <translation>Chronoscribe</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ReferenceSyncDialog</name>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Sincronizar com foto de referência…</translation>
    </message>
    <message>
        <source>Reference photo:</source>
        <translation>Foto de referência:</translation>
    </message>
    <message>
        <source>Its clock reads:</source>
        <translation>Seu relógio marca:</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Sem data</translation>
    </message>
    <message>
        <source>The right moment:</source>
        <translation>O momento certo:</translation>
    </message>
    <message>
        <source>Only photos of the reference photo’s camera</source>
        <translation>Só fotos da câmera da foto de referência</translation>
    </message>
    <message>
        <source>Interval: %1</source>
        <translation>Intervalo: %1</translation>
    </message>
    <message>
        <source>None of the checked photos was taken with the reference photo’s camera. Check that camera’s photos, or turn off “Only photos of the reference photo’s camera”.</source>
        <translation>Nenhuma das fotos marcadas foi tirada com a câmera da foto de referência. Marque as fotos dessa câmera ou desligue “Só fotos da câmera da foto de referência”.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::RenamePhotosDialog</name>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Renomear fotos pelas datas…</translation>
    </message>
    <message>
        <source>Each checked photo is named after its date taken. Files of its name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it; the extension is kept.</source>
        <translation>Cada foto marcada recebe o nome da data em que foi tirada. Os arquivos com o nome dela e outra extensão (pares RAW+JPEG) e seus arquivos XMP associados são renomeados com ela; a extensão é mantida.</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; %c: _2, _3 … for photos that would get the same name; %%: a %</source>
        <translation>%Y: ano (4 dígitos); %m, %d, %H, %M, %S: mês, dia, horas, minutos, segundos (2 dígitos cada); %f: frações de segundo; %c: _2, _3 … para fotos que receberiam o mesmo nome; %%: um %</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Modelo:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nome novo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Left alone: save its new dates first.</source>
        <translation>Fica como está: salve primeiro as datas novas dela.</translation>
    </message>
    <message>
        <source>Renamed with its photo.</source>
        <translation>Renomeado com a sua foto.</translation>
    </message>
    <message>
        <source>It already has this name.</source>
        <translation>Já tem este nome.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get new names.</source>
        <translation>
            <numerusform>%n foto recebe um nome novo.</numerusform>
            <numerusform>%n fotos recebem nomes novos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n foto não recebe nenhum e fica como está.</numerusform>
            <numerusform>%n fotos não recebem nenhum e ficam como estão.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SaveController</name>
    <message>
        <source>Saving</source>
        <translation>Salvando</translation>
    </message>
    <message numerus="yes">
        <source>Saving %n photo(s)...</source>
        <translation>
            <numerusform>Salvando %n foto…</numerusform>
            <numerusform>Salvando %n fotos…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stopping after the photo being written…</source>
        <translation>Parando após a foto que está sendo gravada…</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were saved, each with all of its new dates.</source>
        <translation>
            <numerusform>%n foto foi salva, com todas as suas novas datas.</numerusform>
            <numerusform>%n fotos foram salvas, cada uma com todas as suas novas datas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were not saved and keep their changes in this window: save again to write them.</source>
        <translation>
            <numerusform>%n foto não foi salva e mantém suas alterações nesta janela: salve de novo para gravá-la.</numerusform>
            <numerusform>%n fotos não foram salvas e mantêm suas alterações nesta janela: salve de novo para gravá-las.</numerusform>
        </translation>
    </message>
    <message>
        <source>To put back the photos that were saved, choose Saved Changes… in the File menu and undo this save.</source>
        <translation>Para restaurar as fotos salvas, escolha Alterações salvas… no menu Arquivo e desfaça este salvamento.</translation>
    </message>
    <message>
        <source>The save was stopped.</source>
        <translation>O salvamento foi interrompido.</translation>
    </message>
    <message numerus="yes">
        <source>Reload reads the %n photo(s) another program changed again; their changes here are dropped.</source>
        <translation>
            <numerusform>“Recarregar” lê de novo a %n foto que outro programa mudou; as alterações dela aqui são descartadas.</numerusform>
            <numerusform>“Recarregar” lê de novo as %n fotos que outros programas mudaram; as alterações delas aqui são descartadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reload %n Changed Photo(s)</source>
        <translation>
            <numerusform>Recarregar %n foto alterada</numerusform>
            <numerusform>Recarregar %n fotos alteradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SavedChangesDialog</name>
    <message>
        <source>Saved Changes</source>
        <translation>Alterações salvas</translation>
    </message>
    <message>
        <source>The saves that changed photos of this window. Undoing one puts back the dates of each photo that still holds what it saved.</source>
        <translation>Os salvamentos que alteraram fotos desta janela. Desfazer um deles devolve as datas de cada foto que ainda contém o que ele salvou.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvamento</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alteração</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Undo Save</source>
        <translation>Desfazer salvamento</translation>
    </message>
    <message>
        <source>%1 (in progress)</source>
        <translation>%1 (em andamento)</translation>
    </message>
    <message>
        <source>%1 (interrupted)</source>
        <translation>%1 (interrompido)</translation>
    </message>
    <message>
        <source>This window holds unsaved changes.</source>
        <translation>Esta janela contém alterações não salvas.</translation>
    </message>
    <message>
        <source>Save them or restore the photos, then undo the save.</source>
        <translation>Salve-as ou restaure as fotos e depois desfaça o salvamento.</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone in %n photo(s); these were left as they are:</source>
        <translation>
            <numerusform>O salvamento %1 foi desfeito em %n foto; estas foram deixadas como estão:</numerusform>
            <numerusform>O salvamento %1 foi desfeito em %n fotos; estas foram deixadas como estão:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 was not undone.</source>
        <translation>O salvamento %1 não foi desfeito.</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Onde</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nada gravado</translation>
    </message>
    <message numerus="yes">
        <source>%n (undone)</source>
        <translation>
            <numerusform>%n (desfeito)</numerusform>
            <numerusform>%n (desfeito)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo save %1?</source>
        <translation>Desfazer o salvamento %1?</translation>
    </message>
    <message numerus="yes">
        <source>The dates of %n photo(s) are put back, each where it still holds what the save wrote.</source>
        <translation>
            <numerusform>As datas de %n foto são restauradas, se ela ainda contém o que o salvamento gravou.</numerusform>
            <numerusform>As datas de %n fotos são restauradas, cada uma onde ainda contém o que o salvamento gravou.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone: %n photo(s) put back.</source>
        <translation>
            <numerusform>O salvamento %1 foi desfeito: %n foto restaurada.</numerusform>
            <numerusform>O salvamento %1 foi desfeito: %n fotos restauradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>O salvamento %1 alterou estas fotos depois. Desfaça primeiro o salvamento %1.</translation>
    </message>
    <message numerus="yes">
        <source>The names of %n photo(s) are put back, each that still has the name the save gave it.</source>
        <translation>
            <numerusform>O nome de %n foto é devolvido, se ela ainda tiver o nome que o salvamento lhe deu.</numerusform>
            <numerusform>Os nomes de %n fotos são devolvidos, de cada uma que ainda tiver o nome que o salvamento lhe deu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SinglePhotoWindow</name>
    <message>
        <source>Date Time Original:</source>
        <translation>Data da captura:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Data de digitalização:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Data de modificação:</translation>
    </message>
    <message>
        <source>Show the photo in the preview window</source>
        <translation>Mostrar a foto na janela de visualização</translation>
    </message>
    <message>
        <source>Adjust by Offset...</source>
        <translation>Deslocar por intervalo…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Back to the dates the file holds</source>
        <translation>Voltar às datas que o arquivo contém</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Data da captura</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Data de digitalização</translation>
    </message>
    <message>
        <source>Date Time Edited</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Link all dates and times</source>
        <translation>Vincular todas as datas e horas</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>Causa desconhecida.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>O arquivo não existe mais.</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>Esta data não é válida e foi deixada como está.</numerusform>
            <numerusform>Estas datas não são válidas e foram deixadas como estão.</numerusform>
        </translation>
    </message>
    <message>
        <source>The dates this photo lacks show the time of its file; a date you set is added when you save.</source>
        <translation>As datas que faltam nesta foto mostram a hora do arquivo; uma data que você definir é adicionada ao salvar.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::SpreadTimesDialog</name>
    <message>
        <source>Spread Times…</source>
        <translation>Distribuir horas…</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Por nome</translation>
    </message>
    <message>
        <source>As Listed</source>
        <translation>Como na lista</translation>
    </message>
    <message>
        <source>First photo:</source>
        <translation>Primeira foto:</translation>
    </message>
    <message>
        <source>Last photo:</source>
        <translation>Última foto:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Ordem:</translation>
    </message>
    <message>
        <source>Type the first and the last time as YYYY:MM:DD HH:MM:SS.</source>
        <translation>Digite a primeira e a última hora como YYYY:MM:DD HH:MM:SS.</translation>
    </message>
    <message>
        <source>The last time comes before the first.</source>
        <translation>A última hora vem antes da primeira.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Alterar fuso horário…</translation>
    </message>
    <message>
        <source>Each photo’s offset tag</source>
        <translation>A tag de deslocamento de cada foto</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>O relógio da câmera estava ajustado para:</translation>
    </message>
    <message>
        <source>The photos were taken in:</source>
        <translation>As fotos foram tiradas em:</translation>
    </message>
    <message>
        <source>Choose the zone the photos were taken in.</source>
        <translation>Escolha o fuso em que as fotos foram tiradas.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineDock</name>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <source>Export Timeline…</source>
        <translation>Exportar linha do tempo…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineExport</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Desenho SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export Timeline</source>
        <translation>Exportar linha do tempo</translation>
    </message>
    <message>
        <source>Timeline.png</source>
        <translation>Linha do tempo.png</translation>
    </message>
    <message>
        <source>The timeline could not be written to “%1”: %2</source>
        <translation>Não foi possível gravar a linha do tempo em “%1”: %2</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineLaneHeader</name>
    <message>
        <source>Offset of %1</source>
        <translation>Deslocamento de %1</translation>
    </message>
    <message>
        <source>Type an offset such as +1:03:20 and press Return to move this lane&apos;s photos by it.</source>
        <translation>Digite um deslocamento como +1:03:20 e pressione Enter para mover as fotos desta faixa por ele.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelinePanel</name>
    <message>
        <source>Shift Camera Clock</source>
        <translation>Deslocar relógio da câmera</translation>
    </message>
    <message>
        <source>Align Two Photos</source>
        <translation>Alinhar duas fotos</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Show every photo (Home)</source>
        <translation>Mostrar todas as fotos (Home)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom in (+ or the wheel)</source>
        <translation>Ampliar (+ ou a roda)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom out (- or the wheel)</source>
        <translation>Reduzir (- ou a roda)</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alinhar</translation>
    </message>
    <message>
        <source>Click a photo, then Ctrl+click the photo of another lane that shows the same moment: Align moves the second lane so that both coincide.</source>
        <translation>Clique em uma foto e depois Ctrl+clique na foto de outra faixa que mostra o mesmo momento: Alinhar move a segunda faixa até que coincidam.</translation>
    </message>
    <message>
        <source>Apply Shift</source>
        <translation>Aplicar deslocamento</translation>
    </message>
    <message>
        <source>Move the photos by the pending shifts (Return); Escape drops them.</source>
        <translation>Mover as fotos pelos deslocamentos pendentes (Enter); Esc os descarta.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Export the timeline as PNG or SVG</source>
        <translation>Exportar a linha do tempo como PNG ou SVG</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>Uma data sairia dos anos 1 a 9999.</translation>
    </message>
    <message>
        <source>%1 moved by %2.</source>
        <translation>%1 movida em %2.</translation>
    </message>
    <message>
        <source>Align moves %1 by %2.</source>
        <translation>Alinhar move %1 em %2.</translation>
    </message>
    <message>
        <source>%1: %2 pending (Return applies, Escape drops).</source>
        <translation>%1: %2 pendente (Enter aplica, Esc descarta).</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: de %2 para %3</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineTexts</name>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <source>%1 (No. %2)</source>
        <translation>%1 (nº %2)</translation>
    </message>
    <message>
        <source>%1 (phone)</source>
        <translation>%1 (telefone)</translation>
    </message>
    <message>
        <source>Movies in %1</source>
        <translation>Vídeos em %1</translation>
    </message>
    <message>
        <source>Movies of %1</source>
        <translation>Vídeos de %1</translation>
    </message>
    <message>
        <source>No camera, folder %1</source>
        <translation>Nenhuma câmera, pasta %1</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>Nº %1</translation>
    </message>
    <message numerus="yes">
        <source>%n without date</source>
        <translation>
            <numerusform>%n sem data</numerusform>
            <numerusform>%n sem data</numerusform>
        </translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Fuso %1</translation>
    </message>
    <message>
        <source>Zones %1</source>
        <translation>Fusos %1</translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation>Data original: %1</translation>
    </message>
    <message>
        <source>Digitized: %1</source>
        <translation>Digitalizada: %1</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>Editada: %1</translation>
    </message>
    <message>
        <source>Zone: %1</source>
        <translation>Fuso: %1</translation>
    </message>
    <message>
        <source>GPS time: %1 (clock %2)</source>
        <translation>Hora do GPS: %1 (relógio %2)</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>Deslocamento %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) without photos</source>
        <translation>
            <numerusform>%n dia sem fotos</numerusform>
            <numerusform>%n dias sem fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 without photos</source>
        <translation>%1 sem fotos</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineView</name>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
</context>
<context>
    <name>chronoscribe::WindowTabbing</name>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Ocultar barra de abas</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Mostrar barra de abas</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ZoneOffset</name>
    <message>
        <source>&quot;%1&quot; is no offset: give it as +HH:MM, up to 18 hours.</source>
        <translation>“%1” não é um deslocamento: informe-o como +HH:MM, até 18 horas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone.</source>
        <translation>“%1” não é um fuso horário conhecido.</translation>
    </message>
</context>
</TS>
