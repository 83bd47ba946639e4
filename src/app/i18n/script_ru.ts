<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Script</name>
    <message>
        <source>the exercise is longer than %1 bytes, the most an exercise may be</source>
        <translation>упражнение длиннее %1 байт — больше, чем может быть упражнение</translation>
    </message>
    <message>
        <source>an indented line belongs under task: or setup:</source>
        <translation>строка с отступом должна стоять под task: или setup:</translation>
    </message>
    <message>
        <source>expected KEY: VALUE, got %1</source>
        <translation>ожидалось КЛЮЧ: ЗНАЧЕНИЕ, а стоит %1</translation>
    </message>
    <message>
        <source>only title and task come in languages</source>
        <translation>на других языках бывают только title и task</translation>
    </message>
    <message>
        <source>a language is two or three small letters (%1.ru), got %2</source>
        <translation>язык — две или три строчные латинские буквы (%1.ru), а стоит %2</translation>
    </message>
    <message>
        <source>a second %1</source>
        <translation>второй раз %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 пусто</translation>
    </message>
    <message>
        <source>%1: expected on or off, got %2</source>
        <translation>%1: ожидалось on или off, а стоит %2</translation>
    </message>
    <message>
        <source>aid: expected paths, marks, details or tips, then on or off</source>
        <translation>aid: ожидалось paths, marks, details или tips, затем on или off</translation>
    </message>
    <message>
        <source>%1: expected a whole number 0..999</source>
        <translation>%1: ожидалось целое число 0..999</translation>
    </message>
    <message>
        <source>fault: expected NAME KIND</source>
        <translation>fault: ожидалось ИМЯ ВИД</translation>
    </message>
    <message>
        <source>a second fault of %1 (line %2)</source>
        <translation>вторая неисправность %1 (строка %2)</translation>
    </message>
    <message>
        <source>name: expected one element</source>
        <translation>name: ожидался один элемент</translation>
    </message>
    <message>
        <source>unknown element %1</source>
        <translation>неизвестный элемент %1</translation>
    </message>
    <message>
        <source>%1 cannot be faulty, so the trainee cannot name it (contacts, relays, motors, lamps and the line wires L1, L2 can)</source>
        <translation>%1 не может быть неисправен, поэтому обучаемый не может его назвать (могут контакты, реле, двигатели, лампы и линейные провода L1, L2)</translation>
    </message>
    <message>
        <source>reach: expected NAME STATE</source>
        <translation>reach: ожидалось ИМЯ СОСТОЯНИЕ</translation>
    </message>
    <message>
        <source>setup: the script goes on the indented lines below</source>
        <translation>setup: сценарий пишется ниже, в строках с отступом</translation>
    </message>
    <message>
        <source>unknown key %1 (keys: title, task, aids, aid, meter, measuring budget, fault, name, reach, wrong names allowed, setup)</source>
        <translation>неизвестный ключ %1 (ключи: title, task, aids, aid, meter, measuring budget, fault, name, reach, wrong names allowed, setup)</translation>
    </message>
    <message>
        <source>no title</source>
        <translation>нет заголовка (title)</translation>
    </message>
    <message>
        <source>no task</source>
        <translation>нет задания (task)</translation>
    </message>
    <message>
        <source>nothing to solve: give a name: or a reach: line</source>
        <translation>решать нечего: нужна строка name: или reach:</translation>
    </message>
    <message>
        <source>setup: %1</source>
        <translation>setup: %1</translation>
    </message>
    <message>
        <source>setup: %1 writes a file, which an exercise may not do</source>
        <translation>setup: %1 записывает файл, а упражнению это не разрешено</translation>
    </message>
    <message>
        <source>setup: the waits come to more than %1 ms in all, the most a setup may wait</source>
        <translation>setup: ожидания в сумме дольше %1 мс — больше, чем может ждать подготовка</translation>
    </message>
    <message>
        <source>a state of %1 (%2) cannot be asked for</source>
        <translation>состояние %1 (%2) нельзя требовать</translation>
    </message>
    <message>
        <source>%1 is %2: its states are %3, not %4</source>
        <translation>%1 — %2: его состояния %3, а не %4</translation>
    </message>
    <message>
        <source>a relay</source>
        <translation>реле</translation>
    </message>
    <message>
        <source>a contact</source>
        <translation>контакт</translation>
    </message>
    <message>
        <source>a lamp</source>
        <translation>лампа</translation>
    </message>
    <message>
        <source>an indicator picture</source>
        <translation>картинка-индикатор</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>картинка</translation>
    </message>
    <message>
        <source>a circuit picture</source>
        <translation>картинка схемы</translation>
    </message>
    <message>
        <source>a check box</source>
        <translation>флажок</translation>
    </message>
    <message>
        <source>a radio group</source>
        <translation>группа переключателей</translation>
    </message>
    <message>
        <source>a track bar</source>
        <translation>ползунок</translation>
    </message>
    <message>
        <source>a label</source>
        <translation>надпись</translation>
    </message>
    <message>
        <source>a timer</source>
        <translation>таймер</translation>
    </message>
    <message>
        <source>an element</source>
        <translation>элемент</translation>
    </message>
    <message>
        <source>unknown element %1 (did you mean %2?)</source>
        <translation>неизвестный элемент %1 (может быть, %2?)</translation>
    </message>
    <message>
        <source>%1 is %2, not %3</source>
        <translation>%1 — %2, а не %3</translation>
    </message>
    <message>
        <source>%1 must be a whole number %2, got %3</source>
        <translation>%1 должно быть целым числом %2, а стоит %3</translation>
    </message>
    <message>
        <source>%1 %2 out of range (%3)</source>
        <translation>%1 %2 вне допустимого (%3)</translation>
    </message>
    <message>
        <source>wait needs a whole number of milliseconds &gt;= 0, got %1</source>
        <translation>wait требует целого числа миллисекунд &gt;= 0, а стоит %1</translation>
    </message>
    <message>
        <source>wait of %1 ms is too long (at most %2)</source>
        <translation>wait на %1 мс слишком долгое (не более %2)</translation>
    </message>
    <message>
        <source>expected on or off, got %1</source>
        <translation>ожидалось on или off, а стоит %1</translation>
    </message>
    <message>
        <source>item of %1</source>
        <translation>пункт %1</translation>
    </message>
    <message>
        <source>speed position</source>
        <translation>положение скорости</translation>
    </message>
    <message>
        <source>a relay, contact, indicator picture or im_ch</source>
        <translation>реле, контакт, картинка-индикатор или im_ch</translation>
    </message>
    <message>
        <source>snapshot needs a file name</source>
        <translation>snapshot требует имени файла</translation>
    </message>
    <message>
        <source>cannot write snapshot %1: %2</source>
        <translation>не удаётся записать снимок %1: %2</translation>
    </message>
    <message>
        <source>a relay, motor or lamp</source>
        <translation>реле, двигатель или лампа</translation>
    </message>
    <message>
        <source>%1 is a place of the sheet whose fault the circuit does not follow (a junction, a part of the point machines, or one that cuts nothing off)</source>
        <translation>%1 — место схемы, неисправность которого схема не отслеживает (узел, часть стрелочных приводов или место, обрыв которого ничего не отключает)</translation>
    </message>
    <message>
        <source>%1 cannot have a fault (faults are set on contacts, relays, motors, lamps, the line wires L1, L2, the sheet&apos;s wire segments WIRE:A-B and its terminals)</source>
        <translation>%1 не может быть неисправен (неисправности задаются контактам, реле, двигателям, лампам, линейным проводам L1, L2, отрезкам проводов схемы WIRE:A-B и её клеммам)</translation>
    </message>
    <message>
        <source>%1 is not a fault of %2 (%3)</source>
        <translation>%1 — не неисправность %2 (%3)</translation>
    </message>
    <message>
        <source>unknown point %1 (points are the netlist&apos;s nodes)</source>
        <translation>неизвестная точка %1 (точки — узлы схемы соединений)</translation>
    </message>
    <message>
        <source>there is no meter here</source>
        <translation>здесь нет вольтметра</translation>
    </message>
    <message>
        <source>the script is longer than %1 bytes, the most a script may be</source>
        <translation>сценарий длиннее %1 байт — больше, чем может быть сценарий</translation>
    </message>
    <message>
        <source>unknown command %1 (commands: %2)</source>
        <translation>неизвестная команда %1 (команды: %2)</translation>
    </message>
    <message>
        <source>missing argument, usage: %1</source>
        <translation>не хватает аргумента, запись: %1</translation>
    </message>
    <message>
        <source>too many arguments, usage: %1</source>
        <translation>лишние аргументы, запись: %1</translation>
    </message>
</context>
</TS>
