-- The same globals are variables here
DECLARE @v SQL_VARIANT, @b BIGINT
SELECT @b = @@ROWCOUNT, @v = @@ERROR
SELECT fn_helpcollations(), SCOPE_IDENTITY(), COUNT_BIG(*), ROWVERSION
SELECT * FROM OPENXML(@h, '/root', 2) WITH (id INT)
