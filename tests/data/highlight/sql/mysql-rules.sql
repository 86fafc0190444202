# A comment line of MySQL
CREATE TABLE `people` (
  id INT UNSIGNED NOT NULL AUTO_INCREMENT, # a hash here is no comment
  name VARCHAR(40) DEFAULT 'it\'s',
  path TEXT DEFAULT 'C:\\temp\\',
  born DATE, tag ENUM('a','b') -- note
) TYPE=MYISAM;
/* a block comment
# that a hash line does not end
*/ SELECT CONCAT(name, ' \' '), LPAD(id, 5, '0') FROM people WHERE name REGEXP '^[a-z]';
SET @a := 1;
INSERT INTO people VALUES (1, 'line one\
line two', NOW(), 'b');
